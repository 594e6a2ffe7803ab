// The return invoice of a cancelled maintenance quotation: the quotation
// chosen among the cancelled ones whose product was not sent back, the
// transport and message typed, and "&Confirma" building one invoice of the
// product under repair with its taxes and totals, saved with the link on the
// quotation's product row (and the product's serial number) in one server
// transaction; the form is then cleared for the next quotation.
#include "forms/servicos/FaturaOrcManutCancelados.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/faturamento/LimitesRetencaoEmpresa.h"
#include "forms/servicos/NotasManutencaoTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Forms.h"

// Declared ahead since the constructor hands it to the base class, while its definition needs the
// class complete.
extern const DefinicaoTela FaturaOrcManutCancelados;

namespace NM = NotasManutencao;
namespace RTN = RegrasTotaisNota;

namespace {

// Only names the connection and the provider; no data is read until the dataset is opened.
void LigaOrcCancelados(TKvClientDataSet& D, TKvSharedConnection& C, const char* Provedor) {
  D.RemoteServer = &C;
  D.ProviderName = Provedor;
}

}  // namespace

// The lambda given to FAliquotaSimples reads the rate for one emission date and the current
// company. Without a row it returns a default TDecimal, so a period with no registered rate is not
// an error here.
TFaturaOrcManutCancelados::TFaturaOrcManutCancelados(TComponent* Dono)
    : TTelaGenerica(Dono, FaturaOrcManutCancelados), FAliquotaSimples([this](TDateTime Emissao) {
        cdsAliquotaIcmsSimples.Close();
        cdsAliquotaIcmsSimples.FetchParams();
        cdsAliquotaIcmsSimples.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
        cdsAliquotaIcmsSimples.Params.ParamByName("dData").Value = TValor::Data(Emissao);
        cdsAliquotaIcmsSimples.Open();
        return cdsAliquotaIcmsSimples.IsEmpty() ? TDecimal()
                                                : cdsAliquotaIcmsSimples.FieldByName("ALIQUOTAICMS").AsBCD();
      }) {
  // Two server modules are used: one for the invoice and what is saved with it, the other for the
  // read-only lookups of addresses, product data, rates and earlier withholdings.
  ShCNotaSaida.ChildName = "DMCadNotaSaida";
  ShCProcedures.ChildName = "DMProcedures";
  // Without a client module the two connections are left without a parent, and the form is still
  // constructed.
  if (TDMClient* Cliente = DMClient()) {
    ShCNotaSaida.ParentConnection = &Cliente->SCGeralLoja;
    ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  }
  LigaOrcCancelados(cdsNotaFiscalSaida, ShCNotaSaida, "dspCadNotaSaida");
  LigaOrcCancelados(cdsProdutosEmManutencao, ShCNotaSaida, "dspProdutosEmManutencao");
  LigaOrcCancelados(cdsNumeroSerieItemManut, ShCNotaSaida, "dspNumeroSerieItemManut");
  LigaOrcCancelados(cdsLeEnderecosEntidade, ShCProcedures, "dspLeEnderecosEntidade");
  LigaOrcCancelados(cdsInformacoesProdutoNF, ShCProcedures, "dspInformacoesProdutoNF");
  LigaOrcCancelados(cdsAliquotaIcmsSimples, ShCProcedures, "dspAliquotaIcmsSimples");
  LigaOrcCancelados(cdsBaseRetencaoPisCofins, ShCProcedures, "dspBaseRetencaoPisCofins");
  // The items and both addresses are nested in the invoice dataset, whose fields can be reached
  // once it is open. Attaching them in AfterOpen repeats the link at each reopening, which
  // GeraNotasOrcamento does for every confirmation.
  cdsNotaFiscalSaida.AfterOpen = [this](TClientDataSet& N) {
    cdsItensNotaFiscalSaida.SetDataSetField(&N.FieldByName("QItensNota"));
    cdsEnderecoFaturamento.SetDataSetField(&N.FieldByName("QEnderecosFaturamento"));
    cdsEnderecoEntrega.SetDataSetField(&N.FieldByName("QEnderecoEntrega"));
  };
  // Choosing a quotation in the lookup leads to OrcamentoEscolhido, which copies the product's
  // description into the parameter row.
  EncadeiaEvento(Combo("FK_OrcamentoManutencao").OnAfterDisplayEdits, [this] { OrcamentoEscolhido(); });
  FAba.Liga();
  dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  auto& Cancela = dynamic_cast<TButton&>(*FindComponent("BtnCancela"));
  Cancela.OnClick = [this](TComponent*) { Close(); };
  // With KeyPreview the form sees the key before the focused control does, so Escape works from
  // any entry.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0 || Key != Teclas::VK_ESCAPE) return;
    // Zeroing the key marks it as handled, so the focused control does not act on the same Escape.
    Key = 0;
    Close();
  };
}

// The reference cast throws std::bad_cast if the field's control is of another type, so callers
// need no test of the result.
TKvDbLookupComboBox& TFaturaOrcManutCancelados::Combo(const char* Campo) {
  return dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(Campo));
}

// Runs once before the form is shown and again after each successful save. At that second point
// GeraNotasOrcamento has left the row posted, which is why it is put back into edit first.
void TFaturaOrcManutCancelados::LimpaTela() {
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  for (const char* Campo : {"FK_OrcamentoManutencao", "DescricaoProduto"}) P.FieldByName(Campo).Clear();
  P.FieldByName("ValorUnitarioBruto").SetAsInteger(0);
  FAba.Limpa();
  // CanFocus is tested because the first call comes before ExibeModal, when the box may not be
  // able to take the focus yet.
  if (TWinControl* Orcamento = ControleDoCampo("FK_OrcamentoManutencao"); Orcamento && Orcamento->CanFocus())
    FocusControl(Orcamento);
}

void TFaturaOrcManutCancelados::OrcamentoEscolhido() {
  TKvClientDataSet& P = DataSet();
  const TClientDataSet& D = Combo("FK_OrcamentoManutencao").Dados();
  // Each test guards the lines below: a field can be written only in edit state, and the lookup
  // must have a row to read. The null test covers LimpaTela clearing the key, where the
  // description must not be filled in again.
  if (!P.EmEdicao() || !D.Active() || D.IsEmpty() || P.FieldByName("FK_OrcamentoManutencao").IsNull()) return;
  P.FieldByName("DescricaoProduto").SetAsString(D.FieldByName("DESCRICAOPRODUTO").AsString());
}

// The checks run before the wait window opens, so a refusal leaves the entries as typed.
void TFaturaOrcManutCancelados::Confirma() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  const TClientDataSet& D = Combo("FK_OrcamentoManutencao").Dados();
  // The serial number is demanded only of products that control it. It is trimmed first, so a
  // number made of three spaces counts as missing.
  if (D.FieldByName("CONTROLANUMEROSERIE").AsString() == "S" &&
      Utf8::Apara(D.FieldByName("NUMERODESERIE").AsString()).empty()) {
    Mensagem("Número de Série não definido no Orçamento de Manutenção", 1);
    return;
  }
  // The wait window runs a method without a result, so the outcome comes back through this
  // captured variable. It starts false, and the form is cleared only after a save, which lets the
  // user correct the entries and confirm again.
  bool Gravou = false;
  ExecutaAguardandoMetodo(this, "Gerando Nota Fiscal.", [this, &Gravou] { Gravou = GeraNotasOrcamento(); });
  if (Gravou) LimpaTela();
}

// The earlier invoices of the customer in the series up to the emission (any number).
RTN::TRetencoesAnteriores TFaturaOrcManutCancelados::RetencoesAnteriores(const NM::TNotaManutencao& Nota) {
  // Closed and reopened at each call, so the rows belong to the series, customer and date of the
  // invoice passed in.
  TKvClientDataSet& R = cdsBaseRetencaoPisCofins;
  R.Close();
  R.FetchParams();
  R.Params.ParamByName("dEmissaoLimite").Value = TValor::Data(Nota.DataEmissao);
  R.Params.ParamByName("iNotaLimite").Value = TValor::Inteiro32(999999999);
  R.Params.ParamByName("iFk_Serie").Value = TValor::Inteiro32(Nota.FK_SerieNota);
  R.Params.ParamByName("iFk_Cliente").Value = TValor::Inteiro32(Nota.FK_Entidades);
  R.Open();
  return RetencoesAnterioresLidas(R);
}

// Posts the parameter row, loads the datasets, builds the invoice in memory, writes it into the
// datasets and saves them together. Every path that returns false within it puts the row back into
// edit; the successful one leaves that to LimpaTela.
bool TFaturaOrcManutCancelados::GeraNotasOrcamento() {
  TKvClientDataSet& P = DataSet();
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  const TClientDataSet& D = Combo("FK_OrcamentoManutencao").Dados();
  const int Orcamento = P.FieldByName("FK_OrcamentoManutencao").AsInteger();
  try {
    // Closing first drops whatever a failed attempt left in the dataset, so a second confirmation
    // does not save the same invoice twice.
    cdsNotaFiscalSaida.Close();
    cdsNotaFiscalSaida.FetchParams();
    cdsNotaFiscalSaida.Open();
    cdsProdutosEmManutencao.Close();
    cdsProdutosEmManutencao.FetchParams();
    cdsProdutosEmManutencao.Params.ParamByName("iFK_OrcamentoManutencao").Value = TValor::Inteiro32(Orcamento);
    cdsProdutosEmManutencao.Open();
    // Without a product row there is nothing to carry the link to the invoice, so the work ends
    // before anything is built.
    if (cdsProdutosEmManutencao.IsEmpty()) {
      P.Edit();
      return false;
    }
    // The product comes from the lookup's current row, not from the server row opened above; that
    // one serves to record the link.
    NM::TProdutoEmManutencao Produto{.FK_Entidades = D.FieldByName("FK_ENTIDADES").AsInteger(),
                                     .FK_GradeProduto = D.FieldByName("FK_GRADEPRODUTO").AsInteger(),
                                     .CodigoProduto = D.FieldByName("CODIGOPRODUTO").AsString(),
                                     .ControlaNumeroSerie = D.FieldByName("CONTROLANUMEROSERIE").AsString() == "S",
                                     .NumeroDeSerie = D.FieldByName("NUMERODESERIE").AsString()};
    NM::TEscolhasNotas Escolhas;
    // Le replaces the whole structure, so the mark, description and price must be set after it or
    // they would be lost.
    Escolhas.Remessa = FAba.Le();
    // This form has no box to choose the invoice: the return is the one invoice it makes, so it is
    // marked here.
    Escolhas.Remessa.Marcada = true;
    Escolhas.Remessa.DescricaoProduto = P.FieldByName("DescricaoProduto").AsString();
    Escolhas.Remessa.ValorUnitario = P.FieldByName("ValorUnitarioBruto").AsBCD();
    const NM::TParametrosNotas Parametros{
        .FK_Empresas = KvAmbiente().PkEmpresa(),
        .FK_SerieNota = LeSerieNota(),
        .FK_OpNotaFiscalRemessa = CampoConfiguracaoLoja("FK_OpNotaFiscalRemessa").AsInteger(),
        .FK_TabelaPrecoVenda = LeTabelaPreco(),
        .FK_TipoCalculoIcmsDefault = CampoConfiguracaoLoja("FK_TipoCalculoIcmsDefault").AsInteger(),
        .FreteSeguroDespAcessBaseIpi = CampoConfiguracaoLoja("FreteSeguroDespAcessBaseIpi").AsString(),
        .DataEmissao = DataFaturamentoAtual()};
    // The second argument is an empty order, since a cancelled quotation bills no parts or
    // services. Produto enters without an invoice key, and its FK_NFSRemessa is read below to link
    // the row.
    std::vector<NM::TNotaManutencao> Notas = NM::MontaNotasPedido(
        Produto, {}, Escolhas, Parametros, LeiturasNotasManutencao(cdsInformacoesProdutoNF, cdsLeEnderecosEntidade));
    // Totals must be ready before the invoices are written into the datasets. The withholdings are
    // passed as a function, so their query runs only if the calculation calls it; the captured
    // Nota is the element being calculated.
    for (auto& Nota : Notas)
      NM::CalculaTotaisNota(Nota, TotaisNotasManutencao(Nota, FAliquotaSimples,
                                                        [this, &Nota] { return RetencoesAnteriores(Nota); }));
    TDataSetsNotasManutencao Destino{cdsNotaFiscalSaida, cdsItensNotaFiscalSaida, cdsEnderecoFaturamento,
                                     cdsEnderecoEntrega};
    EscreveNotasManutencao(Destino, Notas);
    // Post changes only the local copy of the row; it reaches the server with the invoice in the
    // call below.
    cdsProdutosEmManutencao.Edit();
    cdsProdutosEmManutencao.FieldByName("FK_NFSRemessa").SetAsInteger(Produto.FK_NFSRemessa);
    cdsProdutosEmManutencao.Post();
    // The product row is saved along with the invoice, and the serial numbers are written by the
    // callback, so that the link, the invoice and the serial number stand or fall together.
    if (cdsNotaFiscalSaida.GravaComTransacao({&cdsProdutosEmManutencao},
                                             [this, &Notas] { GravaNumerosSerieManutencao(cdsNumeroSerieItemManut, Notas); }))
      return true;
  } catch (const std::exception& E) {
    // Errors from building, calculating or saving end here as a message, and control falls through
    // to the same return as a save that gave false.
    Mensagem(E.what(), 1);
  }
  P.Edit();
  return false;
}

void AbreFaturaOrcManutCancelados(TComponent* Dono) {
  std::unique_ptr<TFaturaOrcManutCancelados> Tela(new TFaturaOrcManutCancelados(Dono));
  if (!VerificaDireito("FaturaOrcManutCancelados", 2)) return;
  // The series and the return operation are required by every invoice made here, so they are
  // checked before the form opens and not at each confirmation.
  if (LeSerieNota() == 0) {
    Mensagem("Série de Nota Fiscal não definida.", 1);
    return;
  }
  if (CampoConfiguracaoLoja("FK_OpNotaFiscalRemessa").AsInteger() == 0) {
    Mensagem("Operação de Nota Fiscal de Remessa não definida.", 1);
    return;
  }
  // The order matters: the dataset is opened only after the billing date is accepted, and
  // LimpaTela below needs it open.
  if (!VerificaDataFaturamento() || !Tela->Abre(0)) return;
  Tela->LimpaTela();
  ExibeModal(*Tela);
}

namespace {

namespace CTF = CamposTela;

// Takes the field by value and returns the renamed copy, so it can wrap a field builder directly
// inside the list.
DefinicaoCampo NomeadoOrcCanc(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

}  // namespace

// The lookup's columns, such as DESCRICAOPRODUTO, NUMERODESERIE and FK_GRADEPRODUTO, are read by
// the form, so a change in what OrcamentosManutencaoCancelados supplies affects the invoice too.
extern const DefinicaoTela FaturaOrcManutCancelados{
    .Classe = "TFaturaOrcManutCancelados",
    .Caption = "Fatura Orçamentos Cancelados",
    .Rotina = "AbreFaturaOrcManutCancelados",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos =
        [] {
          std::vector<DefinicaoCampo> C{
              NomeadoOrcCanc(
                  CTF::Lookup("FK_OrcamentoManutencao", "Orçamento", "OrcamentosManutencaoCancelados", true),
                  "DbLCBOrcamento"),
              NomeadoOrcCanc(CTF::Obrigatorio(CTF::Memo("DescricaoProduto", "Produto", 2048, 100)),
                             "MMDescricaoProduto"),
              NomeadoOrcCanc(CTF::Obrigatorio(CTF::Numero("ValorUnitarioBruto", "Valor Unitario", "999.999.999,99")),
                             "ENValorUnitarioBruto")};
          // The transport and message fields are shared with the order's invoicing form and are
          // appended here after the form's own three.
          for (auto& Campo : CamposAbaNotaManutencao("")) C.push_back(std::move(Campo));
          return C;
        }(),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TFaturaOrcManutCancelados(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          AbreFaturaOrcManutCancelados(Dono);
          return 0;
        },
};
