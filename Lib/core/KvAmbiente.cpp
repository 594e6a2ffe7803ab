/*
 * Keeps the program-wide state in one shared object and writes some of its choices to the settings
 * file. Selecting a company and loading its details call each other: the key is set first, the
 * load reads it back from the server, and a key that is not found ends as 0.
 */
#include "Lib/core/KvAmbiente.h"

#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/base/DataHora.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"

TKvAmbiente::TKvAmbiente() {
  const TDataDecomposta Hoje = DecodeDate(Date());
  DiaPeriodo = static_cast<uint8_t>(Hoje.Dia);
  MesPeriodo = static_cast<uint8_t>(Hoje.Mes);
  AnoPeriodo = static_cast<uint16_t>(Hoje.Ano);
}

// Built on the first call, so the working period starts as that day's date.
TKvAmbiente& KvAmbiente() {
  static TKvAmbiente Ambiente;
  return Ambiente;
}

void TKvAmbiente::AtribuiParamEmpresa(TParams& Params, const std::string& ParamEmpresa,
                                      const std::string& ParamGrupo) const {
  if (PkGrupoEmpresas != 0)
    Params.ParamByName(ParamGrupo).Value = TValor::Inteiro32(PkGrupoEmpresas);
  else
    Params.ParamByName(ParamEmpresa).Value = TValor::Inteiro32(FPkEmpresa);
}

void TKvAmbiente::AtribuiCampoEmpresa(TClientDataSet& DataSet, const std::string& CampoEmpresa,
                                      const std::string& CampoGrupo) const {
  if (PkGrupoEmpresas != 0)
    DataSet.FieldByName(CampoGrupo).SetAsInteger(PkGrupoEmpresas);
  else
    DataSet.FieldByName(CampoEmpresa).SetAsInteger(FPkEmpresa);
}

std::string TKvAmbiente::NomeFiltroEmpresa(const std::string& Nome) const {
  return "E" + std::to_string(FPkEmpresa) + "_" + Nome;
}

void TKvAmbiente::FinalizaSistema() {
  // Set before the callback, so whatever runs during the shutdown already sees Finalizando() as
  // true.
  FFinalizando = true;
  if (TerminaAplicacao) TerminaAplicacao();
}

std::string TKvAmbiente::CaminhoArquivoIni() const { return PastaDoPrograma() + ArquivoIni; }

void TKvAmbiente::GravaIniClient(const std::string& Chave, const std::string& Valor) const {
  TIniFile Ini(CaminhoArquivoIni());
  Ini.WriteString("Client", Chave, Valor);
}

void TKvAmbiente::GravaEmpresaSelecionada() const { GravaIniClient("EmpresaSelecionada", std::to_string(FPkEmpresa)); }

void TKvAmbiente::AtribuiEnvioEmailOutLook(bool Valor) {
  FEnvioEmailOutLook = Valor;
  GravaIniClient("EnvioEmailOutLook", Valor ? "S" : "N");
}

void TKvAmbiente::AtribuiExtensaoRelatorio(const std::string& Valor) {
  FExtensaoRelatorio = Valor;
  GravaIniClient("ExtensaoRelatorio", Valor);
}

// A company the server refuses leaves none selected.
void TKvAmbiente::SelecionaEmpresa(int Pk) {
  // Also ends the recursion with CarregaEmpresa, which calls back with the key it found.
  if (Pk == FPkEmpresa) return;
  // CarregaEmpresa takes its query parameter from this field, so it must change before the load.
  FPkEmpresa = Pk;
  try {
    CarregaEmpresa();
  } catch (...) {
    // Clears the details too, by loading again with key 0; if the failing key was already 0, this
    // returns at once.
    SelecionaEmpresa(0);
    throw;
  }
  GravaEmpresaSelecionada();
}

void TKvAmbiente::CarregaEmpresa() {
  // Without a server only the key changes; the other company fields stay as they were.
  if (!RemoteServer) return;
  auto Q = ConsultaTela("Sistema.EmpresaAtual");
  Q->Params.ParamByName("PKEMPRESA").Value = TValor::Inteiro32(FPkEmpresa);
  Q->Abre();
  const bool Achou = !Q->IsEmpty();
  auto Inteiro = [&](const char* Campo) { return Achou ? Q->FieldByName(Campo).AsInteger() : 0; };
  auto Texto = [&](const char* Campo) { return Achou ? Q->FieldByName(Campo).AsString() : std::string(); };
  // A no-op when the row was found. Otherwise Inteiro gives 0, the selection is dropped, and the
  // lines below blank the details.
  SelecionaEmpresa(Inteiro("Pk"));
  CodigoEmpresa = Inteiro("Codigo");
  NomeEmpresa = Texto("Nome");
  NomeReduzEmpresa = Texto("NomeReduz");
  CnpjEmpresa = Texto("CNPJ");
  PkGrupoEmpresas = Inteiro("FK_GrupoEmpresas");
  PkImagemEmpresa = Inteiro("FK_Imagens");
  PkEstadoEmpresa = Inteiro("FK_Estados");
}
