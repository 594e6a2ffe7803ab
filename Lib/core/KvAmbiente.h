#pragma once
// The one environment record of a running program: who the program is, who
// is logged in, the company being worked on, the working period, two local
// preferences, the remote server of the ad-hoc queries and the closing flags.
#include <cstdint>
#include <functional>
#include <string>

class IAppServer;
class TClientDataSet;
class TParams;

class TKvAmbiente {
public:
  TKvAmbiente();

  uint8_t NumeroSistema = 0;
  std::string NomeSistema;
  std::string Versao;
  std::string ArquivoIni;  // the settings file's name, in the program's folder

  int iCodigoUsuario = 0;
  int iPkUsuario = 0;
  std::string NomeUsuario;
  bool SupervisorGeral = true;

  int PkEmpresa() const { return FPkEmpresa; }
  int PkGrupoEmpresas = 0;
  int PkImagemEmpresa = 0;
  int PkEstadoEmpresa = 0;
  int CodigoEmpresa = 0;
  std::string NomeEmpresa;
  std::string NomeReduzEmpresa;
  std::string CnpjEmpresa;

  uint8_t TipoPeriodo = 1;  // 0 the year only, 1 month and year
  bool MostraPeriodo = true;
  uint8_t DiaPeriodo = 0, MesPeriodo = 0;
  uint16_t AnoPeriodo = 0;

  const std::string& ExtensaoRelatorio() const { return FExtensaoRelatorio; }
  bool EnvioEmailOutLook() const { return FEnvioEmailOutLook; }

  // ShCLib once connected; the remote server of every ad-hoc query.
  IAppServer* RemoteServer = nullptr;

  bool ImpressaoCancelada = false;
  bool Finalizando() const { return FFinalizando; }
  // What asks the application to end (installed by the program's start-up).
  std::function<void()> TerminaAplicacao;

  // A company in a group gives its group key to the group parameter;
  // otherwise the company parameter gets the company key.
  void AtribuiParamEmpresa(TParams& Params, const std::string& ParamEmpresa, const std::string& ParamGrupo) const;
  // The same rule on the current record's fields.
  void AtribuiCampoEmpresa(TClientDataSet& DataSet, const std::string& CampoEmpresa,
                           const std::string& CampoGrupo) const;
  // "E" + the company key + "_" + Nome: a saved per-company filter's section.
  std::string NomeFiltroEmpresa(const std::string& Nome) const;
  void FinalizaSistema();
  void CarregaEmpresa();
  void SelecionaEmpresa(int Pk);
  void GravaIniClient(const std::string& Chave, const std::string& Valor) const;
  void GravaEmpresaSelecionada() const;
  void AtribuiEnvioEmailOutLook(bool Valor);
  void AtribuiExtensaoRelatorio(const std::string& Valor);
  // The settings file's full path.
  std::string CaminhoArquivoIni() const;

private:
  int FPkEmpresa = 0;
  std::string FExtensaoRelatorio;
  bool FEnvioEmailOutLook = false;
  bool FFinalizando = false;
};

TKvAmbiente& KvAmbiente();
