/*
 * Wires the store's datasets to their server providers and answers small questions about sellers,
 * postal codes and store settings. The code tables and the settings row go through
 * SCTabelasEstaticas, a child of the main connection, while the postal codes go through the
 * client's ShCLib. The constructor only assigns providers and parameters; the forms open the
 * datasets later. The current TDMClient must exist before this module is made, because the module
 * keeps pointers into it.
 */
#include "Lib/core/DMKovraLoja.h"

#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/Log.h"
#include "platform/base/Texto.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/Protocolo.h"

namespace {

// The single current module. DMKovraLoja() hands out a plain pointer to it, valid until the next
// CriaDMKovraLoja or LiberaDMKovraLoja.
std::unique_ptr<TDMKovraLoja> LojaAtual;

// The provider of each code-table dataset: "dsp" and the dataset's name
// without "cds", but for the two whose provider has a singular name.
const struct {
  // A pointer to member, so one constant table serves any instance. A dataset added to the class
  // needs a row here, or its own lines in the constructor, to get a provider.
  TKvClientDataSet TDMKovraLoja::*DataSet;
  const char* Provedor;
} TabelasEstaticas[] = {
    {&TDMKovraLoja::cdsTipoEstabelecimento, "dspTipoEstabelecimento"},
    {&TDMKovraLoja::cdsEstadoCivil, "dspEstadoCivil"},
    {&TDMKovraLoja::cdsEstados, "dspEstados"},
    {&TDMKovraLoja::cdsOrigemMercadoria, "dspOrigemMercadoria"},
    {&TDMKovraLoja::cdsSituacaoTributariaIcms, "dspSituacaoTributariaIcms"},
    {&TDMKovraLoja::cdsSituacaoEntidades, "dspSituacaoEntidade"},
    {&TDMKovraLoja::cdsSituacaoPedido, "dspSituacaoPedido"},
    {&TDMKovraLoja::cdsTipoCalculoIcms, "dspTipoCalculoIcms"},
    {&TDMKovraLoja::cdsTipoComissao, "dspTipoComissao"},
    {&TDMKovraLoja::cdsTipoConceitoEntidade, "dspTipoConceitoEntidade"},
    {&TDMKovraLoja::cdsTipoEndereco, "dspTipoEndereco"},
    {&TDMKovraLoja::cdsTipoEnderecoInternet, "dspTipoEnderecoInternet"},
    {&TDMKovraLoja::cdsTipoFrete, "dspTipoFrete"},
    {&TDMKovraLoja::cdsTipoTelefone, "dspTipoTelefone"},
    {&TDMKovraLoja::cdsTipoPagamentoRecebimento, "dspTipoPagamentoRecebimento"},
    {&TDMKovraLoja::cdsSituacaoRequisicao, "dspSituacaoRequisicao"},
    {&TDMKovraLoja::cdsPrioridadeRequisicao, "dspPrioridadeRequisicao"},
    {&TDMKovraLoja::cdsTipoBloqueioEntidades, "dspTipoBloqueioEntidade"},
    {&TDMKovraLoja::cdsClassificacaoOpNota, "dspClassificacaoOpNota"},
    {&TDMKovraLoja::cdsTipoMovtoCaixa, "dspTipoMovtoCaixa"},
    {&TDMKovraLoja::cdsTipoRetornoAtendimento, "dspTipoRetornoAtendimento"},
    {&TDMKovraLoja::cdsSituacaoCotacao, "dspSituacaoCotacao"},
    {&TDMKovraLoja::cdsTabelasDinamicas, "dspTabelasDinamicas"},
    {&TDMKovraLoja::cdsSituacaoTributariaIpi, "dspSituacaoTributariaIpi"},
    {&TDMKovraLoja::cdsSituacaoTributariaPisCofins, "dspSituacaoTributariaPisCofins"},
    {&TDMKovraLoja::cdsMotivoIsencaoIcms, "dspMotivoIsencaoIcms"},
    {&TDMKovraLoja::cdsSituacaoTributariaSimples, "dspSituacaoTributariaSimples"},
    {&TDMKovraLoja::cdsTipoSaidaProduto, "dspTipoSaidaProduto"},
    {&TDMKovraLoja::cdsTipoProduto, "dspTipoProduto"},
    {&TDMKovraLoja::cdsParentesco, "dspParentesco"},
    {&TDMKovraLoja::cdsNacionalidade, "dspNacionalidade"},
    {&TDMKovraLoja::cdsTipoSalario, "dspTipoSalario"},
    {&TDMKovraLoja::cdsGrauInstrucao, "dspGrauInstrucao"},
    {&TDMKovraLoja::cdsTipoAfastamento, "dspTipoAfastamento"},
    {&TDMKovraLoja::cdsTipoOcorrenciaFuncionario, "dspTipoOcorrenciaFuncionario"},
    {&TDMKovraLoja::cdsSituacaoTributariaIss, "dspSituacaoTributariaIss"},
};

}  // namespace

TDMKovraLoja::TDMKovraLoja() {
  // DMClient() must not be null here. A later ConectaServidor destroys the connections these
  // pointers lead to, so this module has to be made again after it.
  TDMClient& Cliente = *DMClient();
  SCTabelasEstaticas.ParentConnection = &Cliente.SCGeralLoja;
  SCTabelasEstaticas.ChildName = "DMTabelasEstaticas";
  for (const auto& T : TabelasEstaticas) {
    TKvClientDataSet& D = this->*T.DataSet;
    D.RemoteServer = &SCTabelasEstaticas;
    D.ProviderName = T.Provedor;
  }
  cdsConfiguracaoLoja.RemoteServer = &SCTabelasEstaticas;
  cdsConfiguracaoLoja.ProviderName = "dspConfiguracaoLoja";
  // Created here because cdsConfiguracaoLojaBeforeOpen looks the parameter up by name.
  cdsConfiguracaoLoja.Params.CreateParam(TFieldType::ftInteger, "FK_EMPRESAS");
  // The company is read at each opening, not now: after another company is selected, the dataset
  // must be closed and opened again to show its settings.
  cdsConfiguracaoLoja.BeforeOpen = [this](TClientDataSet& D) { cdsConfiguracaoLojaBeforeOpen(D); };
  cdsCorreio.RemoteServer = &Cliente.ShCLib;
  cdsCorreio.ProviderName = "DspCorreio";
  cdsCorreio.Params.CreateParam(TFieldType::ftString, "sCep");
}

void TDMKovraLoja::cdsConfiguracaoLojaBeforeOpen(TClientDataSet& DataSet) {
  DataSet.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
}

// Asks one of two selects that differ in scope and in the name of their second parameter. With
// PkGrupoEmpresas 5 it searches group 5 through "Grupo"; with 0, which means no group, it searches
// the current company through "Empresa". If several sellers match, the first row wins.
int TDMKovraLoja::VendedorDoUsuario() {
  const TKvAmbiente& Ambiente = KvAmbiente();
  const bool EmGrupo = Ambiente.PkGrupoEmpresas != 0;
  auto Q = ConsultaTela(EmGrupo ? "Sistema.VendedorDoUsuarioNoGrupo" : "Sistema.VendedorDoUsuarioNaEmpresa");
  Q->Params.ParamByName("Usuario").Value = TValor::Inteiro32(Ambiente.iPkUsuario);
  Q->Params.ParamByName(EmGrupo ? "Grupo" : "Empresa").Value =
      TValor::Inteiro32(EmGrupo ? Ambiente.PkGrupoEmpresas : Ambiente.PkEmpresa());
  Q->Abre();
  return Q->IsEmpty() ? 0 : Q->FieldByName("Pk").AsInteger();
}

// Removes the punctuation and looks the rest up: "12.345-678" is searched as "12345678". Text with
// nothing but punctuation and blanks returns 0 without a call to the server.
int TDMKovraLoja::CodigoIbgePorCep(const std::string& Cep) {
  std::string Codigo;
  for (char C : Cep)
    if (std::string_view("-,./()").find(C) == std::string_view::npos) Codigo += C;
  if (Utf8::Apara(Codigo).empty() || !PesquisaCep(Codigo)) return 0;
  // A search that worked may still have found no row, hence the separate test. After a hit,
  // cdsCorreio stays open on the row for the caller to read.
  return cdsCorreio.IsEmpty() ? 0 : cdsCorreio.FieldByName("iCodigoIbge").AsInteger();
}

// True means that the search ran, not that the code exists; callers test IsEmpty for that.
bool TDMKovraLoja::PesquisaCep(const std::string& Codigo) {
  // Closed first, because the new parameter value takes effect only when the dataset is opened
  // again.
  cdsCorreio.Close();
  cdsCorreio.Params.ParamByName("sCep").Value = TValor::Texto(Codigo);
  try {
    cdsCorreio.Abre();
    return true;
  } catch (const EErroServidor& E) {
    RegistraLog(std::string("Pesquisa de CEP recusada pelo servidor: ") + E.what());
  }
  // Each refusal is logged above, but the user sees the notice once per module. The flag is set
  // before the message, so a repeated search while it is on screen does not show it again.
  if (!FAvisouSemBaseCep) {
    FAvisouSemBaseCep = true;
    Mensagem("A pesquisa de CEP não está disponível: o servidor não tem a base de CEPs configurada. "
             "Informe o endereço.",
             2);
  }
  return false;
}

TDMKovraLoja* DMKovraLoja() { return LojaAtual.get(); }

// A second call builds the new module before the old one is destroyed, and references to the old
// one are invalid afterwards.
TDMKovraLoja& CriaDMKovraLoja() {
  LojaAtual = std::make_unique<TDMKovraLoja>();
  return *LojaAtual;
}

void LiberaDMKovraLoja() { LojaAtual.reset(); }

// The store module must exist, as its pointer is used unchecked. The field belongs to
// cdsConfiguracaoLoja, so the reference should be used at once rather than kept across a change of
// module.
TField& CampoConfiguracaoLoja(const std::string& Coluna) {
  TKvClientDataSet& Configuracao = DMKovraLoja()->cdsConfiguracaoLoja;
  // Tested first so that a closed row is reported as such, with the column that was wanted.
  if (!Configuracao.Active())
    throw EDatabaseError("cdsConfiguracaoLoja: a configuração da loja não está aberta (campo '" + Coluna + "')");
  return Configuracao.FieldByName(Coluna);
}
