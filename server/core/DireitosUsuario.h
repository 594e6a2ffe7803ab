#pragma once
// The rights of a logged-in user as the server checks them, from the same
// procedures that answer the client's rights providers: a company's, and
// the access to a form. A session that logged in without naming its
// system has a right where any system it may use gives it. A supervisor
// (general, or of such a system) has every form's right, even of a form
// the system does not list. Answers are kept for the session: rights
// changed meanwhile apply at the next login.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TKvDataBase;

class TDireitosUsuario {
public:
  TDireitosUsuario(TKvDataBase& Banco, int PkUsuario, int PkSistema)
      : FBanco(Banco), FPkUsuario(PkUsuario), FPkSistema(PkSistema) {}

  bool Empresa(int PkEmpresa);
  // The access right to the form of that internal name ("CadEmpresa").
  bool Form(std::string_view NomeInterno);
  // A general supervisor, or the supervisor of a system the user may use.
  bool Supervisor();

private:
  bool EmpresaNoSistema(int PkSistema, int PkEmpresa);
  bool FormNoSistema(int PkSistema, const std::string& NomeInterno);
  // The systems the user may use (as the login's procedure grants them), or the session's alone.
  const std::vector<int>& Sistemas();

  TKvDataBase& FBanco;
  int FPkUsuario;
  int FPkSistema;
  std::vector<int> FSistemas;
  bool FSistemasLidos = false;
  std::optional<bool> FSupervisor;
  std::map<int, bool> FEmpresas;
  std::map<std::string, bool, std::less<>> FForms;
};
