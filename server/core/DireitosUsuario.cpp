/*
 * Answers a user's rights to companies and forms from the database's procedures and keeps the
 * answers in the object. Sistemas gives the systems to try; Empresa, Supervisor and Operacoes go
 * through them and join what they find, so that a right from one system is enough. Form and
 * Operacao both end in Operacoes, which asks Supervisor before it reads the form's own rights.
 */
#include "server/core/DireitosUsuario.h"

#include <algorithm>

#include "platform/base/Texto.h"
#include "platform/data/Recusas.h"
#include "platform/db/Query.h"

const std::vector<int>& TDireitosUsuario::Sistemas() {
  // A flag, not an empty list, marks the read as done: a user with no system would otherwise be
  // queried for again at each call.
  if (FSistemasLidos) return FSistemas;
  FSistemasLidos = true;
  if (FPkSistema != 0) {
    FSistemas = {FPkSistema};
    return FSistemas;
  }
  TKvQuery Q;
  Q.SetDatabase(&FBanco);
  Q.SetSQLText("select S.PK from SISTEMAS S\n"
               "  cross join PROC_DIREITOSISTEMA(S.PK, (select NOME from USUARIOS where PK = :USUARIO), '') D\n"
               "where D.CDIREITOSISTEMA = 'S'");
  Q.Params()[0].AsInteger(FPkUsuario);
  for (Q.Open(); !Q.Eof(); Q.Next()) FSistemas.push_back(static_cast<int>(Q.Valores()[0].ComoInteiro()));
  Q.Close();
  return FSistemas;
}

bool TDireitosUsuario::EmpresaNoSistema(int PkSistema, int PkEmpresa) {
  TKvQuery Q;
  Q.SetDatabase(&FBanco);
  Q.SetSQLText("select CRESULT from PROC_DIREITOEMPRESA(:SISTEMA, :USUARIO, :EMPRESA)");
  Q.Params()[0].AsInteger(PkSistema);
  Q.Params()[1].AsInteger(FPkUsuario);
  Q.Params()[2].AsInteger(PkEmpresa);
  Q.Open();
  // No row counts as no right.
  const bool Tem = !Q.Eof() && Q.Valores()[0].ComoTexto() == "S";
  Q.Close();
  return Tem;
}

TDireitosUsuario::TOperacoes TDireitosUsuario::FormNoSistema(int PkSistema, const std::string& NomeInterno) {
  TOperacoes Tem{};
  // A form the system does not list gives no right (the procedure raises for it).
  TKvQuery Listado;
  Listado.SetDatabase(&FBanco);
  Listado.SetSQLText("select 1 from FORMS where FK_SISTEMAS = :SISTEMA and upper(NOMEINTERNO) = :FORM rows 1");
  Listado.Params()[0].AsInteger(PkSistema);
  Listado.Params()[1].AsString(NomeInterno);
  Listado.Open();
  const bool EhListado = !Listado.Eof();
  Listado.Close();
  if (!EhListado) return Tem;
  TKvQuery Q;
  Q.SetDatabase(&FBanco);
  // In the order of the operation kinds.
  Q.SetSQLText("select SINCLUE, SALTERA, SACESSO, SEXCLUE, SIMPRIME from PROC_DIREITOFORM(:SISTEMA, :USUARIO, :FORM)");
  Q.Params()[0].AsInteger(PkSistema);
  Q.Params()[1].AsInteger(FPkUsuario);
  Q.Params()[2].AsString(NomeInterno);
  Q.Open();
  if (!Q.Eof())
    for (size_t I = 0; I < Tem.size(); ++I) Tem[I] = Q.Valores()[I].ComoTexto() == "S";
  Q.Close();
  return Tem;
}

bool TDireitosUsuario::Supervisor() {
  if (FSupervisor) return *FSupervisor;
  FSupervisor = false;
  for (int Sistema : Sistemas()) {
    TKvQuery Q;
    Q.SetDatabase(&FBanco);
    Q.SetSQLText("select 1 from RDB$DATABASE where KV_EHSUPERVISOR(:SISTEMA, :USUARIO)");
    Q.Params()[0].AsInteger(Sistema);
    Q.Params()[1].AsInteger(FPkUsuario);
    Q.Open();
    FSupervisor = !Q.Eof();
    Q.Close();
    if (*FSupervisor) break;
  }
  return *FSupervisor;
}

bool TDireitosUsuario::Empresa(int PkEmpresa) {
  if (const auto It = FEmpresas.find(PkEmpresa); It != FEmpresas.end()) return It->second;
  bool Tem = false;
  for (int Sistema : Sistemas())
    if ((Tem = EmpresaNoSistema(Sistema, PkEmpresa))) break;
  // A refusal is kept as well as a grant.
  FEmpresas[PkEmpresa] = Tem;
  return Tem;
}

const TDireitosUsuario::TOperacoes& TDireitosUsuario::Operacoes(std::string_view NomeInterno) {
  // Trimmed and in upper case, so "cadEmpresa " and "CADEMPRESA" share one entry, and the name can
  // match the upper(NOMEINTERNO) of the listing query.
  const std::string Chave = Utf8::Maiusculas(Utf8::Apara(NomeInterno));
  if (const auto It = FForms.find(Chave); It != FForms.end()) return It->second;
  TOperacoes Tem{};
  if (Supervisor()) Tem.fill(true);
  for (int Sistema : Sistemas()) {
    // A supervisor's rights are full already, so no form is queried.
    if (std::all_of(Tem.begin(), Tem.end(), [](bool B) { return B; })) break;
    const TOperacoes DoSistema = FormNoSistema(Sistema, Chave);
    // Insert from one system and print from another add up to both.
    for (size_t I = 0; I < Tem.size(); ++I) Tem[I] = Tem[I] || DoSistema[I];
  }
  // The reference returned stays valid while other forms are added, since a std::map does not move
  // its elements.
  return FForms[Chave] = Tem;
}

bool TDireitosUsuario::Form(std::string_view NomeInterno) { return Operacao(NomeInterno, TipoDireito::Acesso); }

bool TDireitosUsuario::Operacao(std::string_view NomeInterno, int Tipo) {
  // The range is tested before the index, so a kind of -1 or 5 is false without any query.
  return Tipo >= 0 && Tipo < static_cast<int>(TOperacoes{}.size()) && Operacoes(NomeInterno)[static_cast<size_t>(Tipo)];
}
