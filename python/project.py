# SPDX-FileCopyrightText: 2026 The Dotquad authors
# SPDX-License-Identifier: MIT

"""sip-build's project: the same .sip files for PyQt5 or PyQt6 (--pyqt)."""

import importlib.util
import os

import toml
from sipbuild import Option, Project, UserException


class DotquadProject(Project):
    def get_options(self):
        options = super().get_options()
        options.append(Option('pyqt', default='PyQt5', metavar='NAME',
                              help="build for PyQt5 or PyQt6 [default: PyQt5]"))
        return options

    def apply_user_defaults(self, tool):
        if self.pyqt not in ('PyQt5', 'PyQt6'):
            raise UserException("--pyqt must be PyQt5 or PyQt6, not " + self.pyqt)
        # Found without importing it: an import would start that Qt in this process.
        found = importlib.util.find_spec(self.pyqt)
        bindings = None
        if found is not None:
            for directory in found.submodule_search_locations:
                if os.path.isfile(os.path.join(directory, 'bindings', 'QtWidgets',
                                               'QtWidgetsmod.sip')):
                    bindings = os.path.join(directory, 'bindings')
                    break
        if bindings is None:
            raise UserException(
                "the .sip files of {0} are missing (pyqt{1}-dev on Debian)".format(
                    self.pyqt, self.pyqt[-1]))
        # The module must load into the sip runtime that this PyQt was built for.
        core = toml.load(os.path.join(bindings, 'QtCore', 'QtCore.toml'))
        self.abi_version = core['sip-abi-version']
        self.sip_module = self.pyqt + '.sip'
        self.sip_include_dirs = [bindings]
        super().apply_user_defaults(tool)
