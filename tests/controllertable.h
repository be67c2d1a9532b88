// SPDX-FileCopyrightText: 2026 The Dotquad authors
// SPDX-License-Identifier: MIT

#ifndef CONTROLLERTABLE_H
#define CONTROLLERTABLE_H

// What the person's keys do to an editor: one table, run against the controller with a fake
// front end (tst_fieldcontroller) and through both real front ends (tst_frontends).
//
// Keys are typed from field 0 of an empty editor: digits, "." and "," as typed, and <bs>,
// <left>, <right>, <ret>, <enter>, <tab>, <esc> and <paste> (Shift+Insert). The log names the
// warnings in their order ("tip@1", "dialog@0": style and field), "finished@N" for Return
// finishing the editor and "tab-out" for Tab leaving it. A dialog still open after the keys
// is closed by Return, as its OK.
struct ControllerRow
{
    const char *name;
    const char *frontEnd; // "widget", "quick" or "both"
    const char *rule; // any of "netmask", "tip", "none" (the warning style), "range1" (10-100)
    const char *clipboard;
    const char *keys;
    const char *texts;
    int focus;
    bool selected; // whether the focused field has selected text
    int rejections;
    const char *log;
};

// clang-format off
inline const ControllerRow controllerRows[] = {
    // Typing and separators.
    {"dots", "both", "", "", "10.0.0.1", "10.0.0.1", 3, false, 0, ""},
    {"three digits move on", "both", "", "", "1921681", "192.168.1.", 2, false, 0, ""},
    {"comma", "both", "", "", "7,8", "7.8..", 1, false, 0, ""},
    {"separator in an empty field", "both", "", "", ".", "...", 0, false, 0, ""},
    {"separator in the last field", "both", "", "", "1.2.3.4.", "1.2.3.4", 3, false, 0, ""},
    {"separator over a selection", "both", "", "", "1.2<left><right>.", "1.2..", 1, true, 0, ""},
    // Moving between the fields.
    {"backspace into the previous field", "both", "", "", "12.<bs>", "12...", 0, false, 0, ""},
    {"backspace in the first field", "both", "", "", "12<bs>", "1...", 0, false, 0, ""},
    {"right selects the next field", "both", "", "", "1.2<left><right>", "1.2..", 1, true, 0, ""},
    {"left keeps the cursor at the end", "both", "", "", "1.2<left>", "1.2..", 0, false, 0, ""},
    {"tab", "both", "", "", "1<tab><tab>", "1...", 2, false, 0, ""},
    {"tab out of the last field", "both", "", "", "1.2.3.4<tab>", "1.2.3.4", 3, false, 0, "tab-out"},
    // Refusals in each warning style.
    {"out of range, dialog", "both", "", "", "300", "255...", 1, false, 1, "dialog@0"},
    {"out of range, tip", "both", "tip", "", "300", "255...", 0, true, 1, "tip@0"},
    {"out of range, no warning", "both", "none", "", "300", "255...", 0, true, 1, ""},
    {"typed again over the replacement", "both", "tip", "", "3001", "1...", 0, false, 1, "tip@0"},
    {"range checked on leaving", "both", "range1", "", "1.5.", "1.10..", 2, false, 1, "dialog@1"},
    {"not a mask octet", "both", "netmask", "", "250", "248...", 1, false, 1, "dialog@0"},
    // Return and Enter.
    {"return finishes", "widget", "", "", "1<ret>", "1...", 0, false, 0, "finished@0"},
    {"return moves on while incomplete", "quick", "", "", "1<ret>2<enter>", "1.2..", 2, false, 0, ""},
    {"return finishes a whole address", "quick", "", "", "1.2.3<ret>4<ret>", "1.2.3.4", 3, false, 0, "finished@3"},
    {"return refuses a broken netmask", "both", "netmask", "", "255.0.255.0<ret>", "255.0.0.0", 3, true, 1, "dialog@2"},
    {"return refuses a broken netmask, tip", "both", "netmask tip", "", "255.0.255.0<ret>", "255.0.0.0", 3, false, 1, "tip@2"},
    // The clipboard.
    {"paste an address", "both", "", "10.1.2.3", "<paste>", "10.1.2.3", 3, false, 0, ""},
    {"paste octets from the second field", "both", "", "7.8", "1.<paste>", "1.7.8.", 3, false, 0, ""},
    {"paste a refused address", "both", "tip", "1.2.3.400", "<paste>", "...", 0, false, 1, "tip@0"},
    {"paste no address", "both", "", "1x", "5<paste>", "5...", 0, false, 0, ""},
    {"paste into a netmask, refused", "both", "netmask", "255.0.255.0", "<paste>", "...", 0, false, 1, "dialog@0"},
};
// clang-format on

#endif // CONTROLLERTABLE_H
