#pragma once
// The rights of a logged-in user as the server checks them, from the same
// procedures that answer the client's rights providers: a company's, and
// the access, insert, change, delete and print rights of a form. A session that logged in without naming its
// system has a right where any system it may use gives it. A supervisor
// (general, or of such a system) has every form's right, even of a form
// the system does not list. Answers are kept for the session: rights
// changed meanwhile apply at the next login.
#include <array>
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
  // The form's right of the operation kind (TipoDireito, platform/data/Recusas.h); false out of range.
  bool Operacao(std::string_view NomeInterno, int Tipo);
  // A general supervisor, or the supervisor of a system the user may use.
  bool Supervisor();

private:
  // The five rights by operation kind.
  using TOperacoes = std::array<bool, 5>;
  const TOperacoes& Operacoes(std::string_view NomeInterno);
  bool EmpresaNoSistema(int PkSistema, int PkEmpresa);
  TOperacoes FormNoSistema(int PkSistema, const std::string& NomeInterno);
  // The systems the user may use (as the login's procedure grants them), or the session's alone.
  const std::vector<int>& Sistemas();

  TKvDataBase& FBanco;
  int FPkUsuario;
  int FPkSistema;
  std::vector<int> FSistemas;
  bool FSistemasLidos = false;
  std::optional<bool> FSupervisor;
  std::map<int, bool> FEmpresas;
  std::map<std::string, TOperacoes, std::less<>> FForms;
};
