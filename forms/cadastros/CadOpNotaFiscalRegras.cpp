#include "forms/cadastros/CadOpNotaFiscalRegras.h"

#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "regras/cadastros/OperacoesNota.h"

namespace RegrasOpNotaFiscal {

namespace {

std::string FTipoNaEntrada, FFinalidadeNaEntrada;

bool Editando(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

std::string Valor(TTelaGenerica& Tela, const char* Campo) { return Tela.DataSet().FieldByName(Campo).AsString(); }

// The control enabled or disabled; a disabled option is unchecked.
void Habilita(TTelaGenerica& Tela, const char* Campo, bool Habilitado) {
  if (TWinControl* Controle = Tela.ControleDoCampo(Campo)) Controle->SetEnabled(Habilitado);
  TField& F = Tela.DataSet().FieldByName(Campo);
  if (!Habilitado && F.AsString() != "N") F.SetAsString("N");
}

// The CODIGO of the static table's row whose key the field holds; 0 when none.
int Codigo(TTelaGenerica& Tela, const char* Campo, const std::string& Tabela) {
  const TField& F = Tela.DataSet().FieldByName(Campo);
  if (F.IsNull()) return 0;
  const TValor C = ValorCampoPorPk(Tabela, "CODIGO", F.AsInteger());
  return C.EhInteiro() ? static_cast<int>(C.ComoInteiro()) : 0;
}

// The "Serviço" page's fields; the options among them are unchecked when disabled.
const std::vector<const char*> CamposServico{"CodigoServico",      "FK_SituacaoTributariaIss",
                                             "PercentualIss",      "PercentualInss",
                                             "PercentualIr",       "PercentualCsll",
                                             "CodigoTributacaoMunicipio"};
const std::vector<const char*> OpcoesServico{"RetemIss", "AbateEquiptosVTRetencaoInss"};

// A lookup is enabled through its edit.
bool Habilitado(TTelaGenerica& Tela, const char* Campo) {
  TWinControl* Controle = Tela.ControleDoCampo(Campo);
  if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(Controle)) return L->Edit()->Enabled();
  return Controle->Enabled();
}

TKvDbLookupComboBox& Lookup(TTelaGenerica& Tela, const char* Campo) {
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo(Campo));
}

}  // namespace

void NovaOperacao(TTelaGenerica& Tela) {
  const TImpostosOperacao I = ImpostosNovaOperacao(CampoConfiguracaoLoja("SimplesNacional").AsString(),
                                                   CampoConfiguracaoLoja("TipoEmpresa").AsString());
  const std::pair<const char*, const std::string*> Impostos[] = {{"CalculaIcms", &I.CalculaIcms},
                                                                 {"CalculaIpi", &I.CalculaIpi},
                                                                 {"CalculaPis", &I.CalculaPis},
                                                                 {"CalculaCofins", &I.CalculaCofins}};
  for (const auto& [Campo, Valor] : Impostos)
    if (!Valor->empty()) Tela.DataSet().FieldByName(Campo).SetAsString(*Valor);
}

void AplicaTipo(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  const std::string Tipo = Valor(Tela, "Tipo");
  for (const char* Campo : {"AtualizaUltimaCompraProduto", "EmissaoEmNotaPropria", "EntradaAssistTecnica",
                            "EntradaParaOrcamento"})
    Habilita(Tela, Campo, Tipo == "E");
  for (const char* Campo : {"ControlaExpedicao", "OperacaoVenda", "PrecoMedioValorUnitario"})
    Habilita(Tela, Campo, Tipo == "S");
  AplicaNotaPropria(Tela);
}

void AplicaGeraFinanceiro(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  const bool Gera = Valor(Tela, "GeraFinanceiro") == "S";
  for (const char* Campo : {"DefineParcelamentoPedido", "ParcelamentoObrigatorio", "FinanceiroPeloCaixa"})
    Habilita(Tela, Campo, Gera);
}

void AplicaNotaPropria(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  Habilita(Tela, "OperacaoBeneficiamento", Valor(Tela, "EmissaoEmNotaPropria") == "S");
}

void AplicaClassificacao(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  const bool Servico = Codigo(Tela, "FK_ClassificacaoOpNota", "CLASSIFICACAOOPNOTA") != 1;
  for (const char* Campo : CamposServico)
    if (TWinControl* Controle = Tela.ControleDoCampo(Campo)) Controle->SetEnabled(Servico);
  for (const char* Campo : OpcoesServico) Habilita(Tela, Campo, Servico);
  Tela.ControleDoCampo("FK_OpNotaFiscalServConjugada")->SetEnabled(true);
  if (Servico) AplicaSituacaoIss(Tela);
}

void AplicaSituacaoIss(TTelaGenerica& Tela) {
  if (!Editando(Tela) || !Habilitado(Tela, "FK_SituacaoTributariaIss")) return;
  const bool Tributada = Codigo(Tela, "FK_SituacaoTributariaIss", "SITUACAOTRIBUTARIAISS") == 1;
  Tela.ControleDoCampo("PercentualIss")->SetEnabled(Tributada);
  TField& Iss = Tela.DataSet().FieldByName("PercentualIss");
  if (!Tributada && (Iss.IsNull() || Iss.AsFloat() != 0)) Iss.SetAsInteger(0);
  Habilita(Tela, "RetemIss", Tributada);
}

void ModoEdicao(TTelaGenerica& Tela) {
  AplicaGeraFinanceiro(Tela);
  AplicaTipo(Tela);
  AplicaClassificacao(Tela);
}

void GuardaTipoFinalidade(TTelaGenerica& Tela) {
  FTipoNaEntrada = Valor(Tela, "Tipo");
  FFinalidadeNaEntrada = Valor(Tela, "FK_FinalidadeEmissaoNF");
}

void DefineSolicitaClienteFornecedor(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  const std::string Tipo = Valor(Tela, "Tipo");
  const std::string Finalidade = Valor(Tela, "FK_FinalidadeEmissaoNF");
  if (Tipo == FTipoNaEntrada && Finalidade == FFinalidadeNaEntrada) return;
  FTipoNaEntrada = Tipo;
  FFinalidadeNaEntrada = Finalidade;
  Tela.DataSet().FieldByName("SolicitaClienteFornecedor")
      .SetAsString(SolicitaClienteFornecedor(Tipo, Tela.DataSet().FieldByName("FK_FinalidadeEmissaoNF").AsInteger()));
}

void LigaParametrosLookups(TTelaGenerica& Tela) {
  const auto Liga = [&Tela](const char* Campo, const char* Parametro, const char* Origem) {
    TKvDbLookupComboBox& Combo = Lookup(Tela, Campo);
    Combo.OnBeforeAtivaSelect = [&Tela, &Combo, Parametro, Origem](TComponent*) {
      // The record may be closing; a name repeated in the SQL is a parameter each time.
      const TField* F = Tela.DataSet().Active() ? Tela.DataSet().FindField(Origem) : nullptr;
      const TValor Valor = F && !F->IsNull() ? F->Value() : TValor();
      for (int I = 0; I < Combo.Params.Count(); ++I)
        if (Utf8::Maiusculas(Combo.Params[I].Name) == Utf8::Maiusculas(Parametro)) Combo.Params[I].Value = Valor;
    };
  };
  Liga("FK_Historico", "sEntradaSaida", "Tipo");
  for (const char* Natureza : {"FK_NaturezaLocal", "FK_NaturezaInterestadual", "FK_NaturezaInternacional",
                               "FK_NaturezaZFM", "FK_NaturezaEstadualSTrib", "FK_NaturezaInterestadualSTrib"})
    Liga(Natureza, "EntradaSaida", "Tipo");
  Liga("FK_OpNotaFiscalServConjugada", "iPkAtual", "Pk");
}

void Ordena(TTelaGenerica& Tela) {
  if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("CodigoOpNota");
}

}  // namespace RegrasOpNotaFiscal
