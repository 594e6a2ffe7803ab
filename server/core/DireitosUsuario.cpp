#include "server/core/DireitosUsuario.h"

#include "platform/base/Texto.h"
#include "platform/db/Query.h"

const std::vector<int>& TDireitosUsuario::Sistemas() {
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
  const bool Tem = !Q.Eof() && Q.Valores()[0].ComoTexto() == "S";
  Q.Close();
  return Tem;
}

bool TDireitosUsuario::FormNoSistema(int PkSistema, const std::string& NomeInterno) {
  // A form the system does not list gives no right (the procedure raises for it).
  TKvQuery Listado;
  Listado.SetDatabase(&FBanco);
  Listado.SetSQLText("select 1 from FORMS where FK_SISTEMAS = :SISTEMA and upper(NOMEINTERNO) = :FORM rows 1");
  Listado.Params()[0].AsInteger(PkSistema);
  Listado.Params()[1].AsString(NomeInterno);
  Listado.Open();
  const bool EhListado = !Listado.Eof();
  Listado.Close();
  if (!EhListado) return false;
  TKvQuery Q;
  Q.SetDatabase(&FBanco);
  Q.SetSQLText("select SACESSO from PROC_DIREITOFORM(:SISTEMA, :USUARIO, :FORM)");
  Q.Params()[0].AsInteger(PkSistema);
  Q.Params()[1].AsInteger(FPkUsuario);
  Q.Params()[2].AsString(NomeInterno);
  Q.Open();
  const bool Tem = !Q.Eof() && Q.Valores()[0].ComoTexto() == "S";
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
  FEmpresas[PkEmpresa] = Tem;
  return Tem;
}

bool TDireitosUsuario::Form(std::string_view NomeInterno) {
  const std::string Chave = Utf8::Maiusculas(Utf8::Apara(NomeInterno));
  if (const auto It = FForms.find(Chave); It != FForms.end()) return It->second;
  bool Tem = Supervisor();
  for (int Sistema : Sistemas())
    if (Tem || (Tem = FormNoSistema(Sistema, Chave))) break;
  FForms[Chave] = Tem;
  return Tem;
}
