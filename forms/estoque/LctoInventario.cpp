/*
 * Builds the dialogs that adjust a product's stock to an inventory count, either by quantity and
 * value or by value alone. A common base lays out the edits and keeps them in step with FContagem,
 * which holds the figures and works out the adjustments: leaving an edit feeds it, and
 * MostraAjustes shows the outcome. A derived constructor has to call Termina to complete the form,
 * and its Confirma saves and ends through Encerra. The functions after the dialogs turn their data
 * into a flat list of values and back.
 */
#include "forms/estoque/LctoInventario.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <tuple>
#include <variant>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/base/Erros.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/net/Protocolo.h"
#include "platform/ui/Criacao.h"

KV_DEFINE_CLASSE(TLctoInventarioContagem, TForm, )
KV_DEFINE_CLASSE(TLctoInventario, TLctoInventarioContagem, )
KV_DEFINE_CLASSE(TLctoInventarioValorizacao, TLctoInventarioContagem, )

namespace {

using namespace ContagemInventario;

// Stock values are shown with two decimals, while quantities and prices take theirs from the
// store's settings.
constexpr const char* PictureValor = "9.999.999.999.999,99";

}  // namespace

// Creates only the parts asked for in Partes; the methods below test the edits for null before
// using them. The balance is brought to the store's decimals before FContagem gets it, so that it
// is compared with a count at the precision shown on the screen.
TLctoInventarioContagem::TLctoInventarioContagem(TComponent* AOwner, const TDadosContagem& Dados,
                                                 const std::string& Nome, const std::string& Caption,
                                                 const TPartes& Partes)
    : TForm(AOwner),
      FDados(Dados),
      FDecimais(DecimaisQuantidadesLoja()),
      FDisposicao(*this, 150, 12),
      FContagem(Dados.Produto.Saldo.ComEscala(DecimaisQuantidadesLoja()), Dados.ValorEstoque,
                Dados.ValorEstoque) {
  SetName(Nome);
  SetCaption(Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  FModulo.ChildName = "DMLctoInventario";
  if (TDMClient* Cliente = DMClient()) FModulo.ParentConnection = &Cliente->SCGeralLoja;
  cdsLctoInventario.RemoteServer = &FModulo;
  cdsLctoInventario.ProviderName = "dspInsereLctoInventario";

  const std::string PictureQtde = MontaMascaraValor(20, FDecimais);
  const std::string PicturePreco = MontaMascaraValor(20, DecimaisValoresLoja());
  TDisposicao& D = FDisposicao;
  auto* Produto = Cria<TLabel>(*this, "LbProduto");
  Produto->SetCaption(Dados.Produto.CodigoProduto + " - " + Dados.Produto.DescricaoProduto);
  D.Linha().Campo("Produto", *Produto, 380);
  auto* Unidade = Cria<TLabel>(*this, "LbUnidade");
  Unidade->SetCaption(Dados.Produto.Unidade);
  D.Linha().Campo("Unidade", *Unidade, 60);
  // Makes a numeric edit that takes no negatives. Read-only ones leave the tab order, so Tab goes
  // only through what can be typed. With NovaLinha false the edit joins the current row.
  auto Numero = [&](const char* NomeEdit, const char* CaptionEdit, const std::string& Picture, bool SoLeitura,
                    bool NovaLinha) {
    auto* E = Cria<TKvEditNum>(*this, NomeEdit);
    E->SetAceitaNegativos(false);
    E->AtribuiPicture(Picture);
    E->SetReadOnly(SoLeitura);
    E->SetTabStop(!SoLeitura);
    if (NovaLinha) D.Linha();
    D.Campo(CaptionEdit, *E, 170);
    return E;
  };
  auto Tipo = [&](const char* NomeEdit) {
    auto* E = Cria<TEdit>(*this, NomeEdit);
    E->SetReadOnly(true);
    E->SetTabStop(false);
    D.Linha().Campo("Tipo", *E, 90);
    return E;
  };
  ENSaldoEstoque = Numero("ENSaldoEstoque", Partes.CaptionSaldo, PictureQtde, true, true);
  ENSaldoEstoque->AtribuiAsBCD(Dados.Produto.Saldo.ComEscala(FDecimais));
  if (Partes.Quantidade) {
    // When the quantity is not typed, this edit is read-only and has no exit handler, and
    // QuantidadeSomada fills it.
    ENQtdeApurada = Numero("ENQtdeApurada", "Quantidade Apurada", PictureQtde, !Partes.QuantidadeDigitada, false);
    ENQtdeApurada->AtribuiAsBCD(FContagem.Apurada());
    ECTipoLctoQtde = Tipo("ECTipoLctoQtde");
    ENQtdeAjusteEstoque = Numero("ENQtdeAjusteEstoque", "Quantidade a Lançar", PictureQtde, true, false);
    if (Partes.QuantidadeDigitada)
      ENQtdeApurada->OnExit = [this](TComponent*) {
        // The value is written back only when SaiQuantidade returns true and the dialog has a
        // value part. Otherwise what stands in that edit is kept, and just the adjustments are
        // shown again.
        if (FContagem.SaiQuantidade(ENQtdeApurada->LeAsBCD()) && ENValorEstoqueApurado)
          ENValorEstoqueApurado->AtribuiAsBCD(FContagem.ValorApurado());
        MostraAjustes();
      };
  }
  if (Partes.Valor) {
    ENPrecoMedio = Numero("ENPrecoMedio", "Preço Médio", PicturePreco, true, true);
    ENPrecoMedio->AtribuiAsBCD(Dados.PrecoMedio);
    ENPrecoUnitario = Numero("ENPrecoUnitario", "Preço Unitário", PicturePreco, false, false);
    ENValorEstoqueAtual = Numero("ENValorEstoqueAtual", "Valor Atual Estoque", PictureValor, true, true);
    ENValorEstoqueAtual->AtribuiAsBCD(Dados.ValorEstoque);
    ENValorEstoqueApurado = Numero("ENValorEstoqueApurado", "Valor do Estoque Apurado", PictureValor, false, false);
    ENValorEstoqueApurado->AtribuiAsBCD(FContagem.ValorApurado());
    ECTipoLctoValor = Tipo("ECTipoLctoValor");
    ENValorAjusteEstoque = Numero("ENValorAjusteEstoque", "Valor de Ajuste do Estoque", PictureValor, true, false);
    // Price and value are linked one way: a price can rewrite the counted value, but a typed value
    // leaves the price edit as it is.
    ENPrecoUnitario->OnExit = [this](TComponent*) {
      if (FContagem.SaiPreco(ENPrecoUnitario->LeAsBCD())) ENValorEstoqueApurado->AtribuiAsBCD(FContagem.ValorApurado());
      MostraAjustes();
    };
    ENValorEstoqueApurado->OnExit = [this](TComponent*) {
      // Brought to the two decimals of PictureValor before it is kept, so the adjustment agrees
      // with the figure on the screen.
      FContagem.DigitaValor(ENValorEstoqueApurado->LeAsBCD().ComEscala(2));
      MostraAjustes();
    };
  }
}

// Last step of construction, called by the derived constructors once the edits exist, as the
// remark, the warning and the buttons go below them. The form's height is taken only after the
// last control is placed. The final MostraAjustes fills the adjustment edits before anything is
// typed.
void TLctoInventarioContagem::Termina() {
  TDisposicao& D = FDisposicao;
  ECObservacao = Cria<TKvEditChar>(*this, "ECObservacao");
  ECObservacao->SetMaxLength(60);
  ECObservacao->SetText(FDados.Produto.Observacao);
  ECObservacao->Kovra()->SetObrigatorio(true);
  D.Linha().Campo("Observação", *ECObservacao, 380);
  auto* Atencao = Cria<TLabel>(*this, "LbAtencao");
  Atencao->SetCaption(
      "*** ATENÇÃO *** - Os lançamentos de Inventários serão considerados os últimos lançamentos do dia para fins"
      " de cálculo dos saldos.");
  Atencao->SetWordWrap(true);
  D.Linha().Campo("", *Atencao, 540);
  Atencao->SetHeight(32);
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, D, [this] { Confirma(); });
  SetClientHeight(D.Altura() + 24);
  MostraAjustes();
}

// Takes a count added up elsewhere instead of typed. Unlike the exit handler, it calls Recalcula
// and rewrites the value whatever SaiQuantidade returns, and it puts the quantity in the edit
// itself.
void TLctoInventarioContagem::QuantidadeSomada(const TDecimal& Apurada) {
  FContagem.SaiQuantidade(Apurada);
  FContagem.Recalcula();
  if (ENQtdeApurada) ENQtdeApurada->AtribuiAsBCD(Apurada);
  if (ENValorEstoqueApurado) ENValorEstoqueApurado->AtribuiAsBCD(FContagem.ValorApurado());
  MostraAjustes();
}

// The type edit and the amount edit of a part are created together, so testing the first is enough
// for both.
void TLctoInventarioContagem::MostraAjustes() {
  if (ECTipoLctoQtde) {
    const TAjuste A = FContagem.AjusteQuantidade();
    ECTipoLctoQtde->SetText(A.Tipo);
    ENQtdeAjusteEstoque->AtribuiAsBCD(A.Quantidade);
  }
  if (ECTipoLctoValor) {
    const TAjuste A = FContagem.AjusteValor();
    ECTipoLctoValor->SetText(A.Tipo);
    ENValorAjusteEstoque->AtribuiAsBCD(A.Quantidade);
  }
}

// Posts through the provider's open, which takes the parameters and gives back a row with the new
// posting's key, or 0 when no row comes. The posting still has to be saved by the caller with
// GravaComLinhas.
int TLctoInventarioContagem::InsereLancamento(bool ComValor) {
  const TDadosInventario& P = FDados.Produto;
  const TAjuste A = FContagem.AjusteQuantidade();
  // Closed first, so that a second confirm after a failure opens the provider again with the
  // current figures.
  cdsLctoInventario.Close();
  if (cdsLctoInventario.Params.Count() == 0) cdsLctoInventario.FetchParams();
  const auto Param = [this](const char* Nome, TValor Valor) {
    cdsLctoInventario.Params.ParamByName(Nome).Value = Valor;
  };
  Param("iFK_OpFisicaEntrada", TValor::Inteiro32(P.OperacaoEntrada));
  Param("iFK_OpFisicaSaida", TValor::Inteiro32(P.OperacaoSaida));
  Param("iFK_GradeProduto", TValor::Inteiro32(P.GradeProduto));
  Param("iFK_UnidadeMedida", TValor::Inteiro32(P.UnidadeMedida));
  Param("iFK_Empresas", TValor::Inteiro32(KvAmbiente().PkEmpresa()));
  // An entity of 0 means none and goes as null, not as a key.
  Param("iFK_Entidades", P.Entidade != 0 ? TValor::Inteiro32(P.Entidade) : TValor());
  Param("dLancamento", TValor::Data(P.Data));
  Param("sObservacao", TValor::Texto(ECObservacao->Text()));
  Param("sTipoAjusteQtde", TValor::Texto(LetraTipo(A)));
  Param("nQuantidadeALancar", TValor::Decimal(A.Quantidade));
  // Without ComValor the parameter is null, which says that no value was counted; a zero would be
  // a counted value of zero.
  Param("nValorEstoqueApurado", ComValor ? TValor::Decimal(FContagem.ValorApurado().ComEscala(2)) : TValor());
  try {
    cdsLctoInventario.Abre();
  } catch (const EErroServidor& E) {
    // A database exception shows its own text only.
    throw EErroServidor(MensagemErroBanco(E.what(), E.SQLCode(), TUpdateKind::ukInsert), E.SQLCode());
  }
  return cdsLctoInventario.IsEmpty() ? 0 : cdsLctoInventario.FieldByName("iPkLctoEstoque").AsInteger();
}

// Saves the posting and the caller's lines in one transaction. When the save returns false, the
// pending changes of the lines are dropped, so a new try starts from clean rows; the posting's own
// dataset is closed by the next InsereLancamento.
bool TLctoInventarioContagem::GravaComLinhas(const std::vector<TKvClientDataSet*>& Linhas) {
  if (cdsLctoInventario.GravaComTransacao(Linhas)) return true;
  for (TKvClientDataSet* L : Linhas) L->CancelUpdates();
  return false;
}

// Setting the modal result closes the dialog, and the opener then reads the flag through Gravou.
void TLctoInventarioContagem::Encerra() {
  FGravou = true;
  SetModalResult(mrOk);
}

// The empty braces keep the defaults of TPartes, and the focus starts on the counted quantity.
TLctoInventario::TLctoInventario(TComponent* AOwner, const TDadosContagem& Dados)
    : TLctoInventarioContagem(AOwner, Dados, "LctoInventario", "Lançamento Inventário", {}) {
  Termina();
  SetActiveControl(ENQtdeApurada);
}

void TLctoInventario::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  // Nothing to post ends as a cancel: the server is not called and Gravou stays false.
  if (FContagem.NadaALancar()) return SetModalResult(mrCancel);
  try {
    // The key returned is not needed here, as this dialog has no lines to tie to the posting.
    InsereLancamento(true);
    if (GravaComLinhas({})) return Encerra();
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
}

TLctoInventarioValorizacao::TLctoInventarioValorizacao(TComponent* AOwner, const TDadosContagem& Dados)
    : TLctoInventarioContagem(AOwner, Dados, "LctoInventarioValorizacao",
                              "Lançamento Inventário - Valorização do Estoque",
                              {.Quantidade = false, .CaptionSaldo = "Quantidade Atual do Estoque"}) {
  // The base chose the provider that inserts through parameters. This dialog appends the row
  // itself, so the provider is replaced before the first open.
  cdsLctoInventario.ProviderName = "dspLctoInventario";
  Termina();
  SetActiveControl(ENPrecoUnitario);
}

// Posts a row that carries a value and no quantity. An adjustment of zero ends as a cancel, and a
// failed save leaves the dialog open.
void TLctoInventarioValorizacao::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  const TAjuste Valor = FContagem.AjusteValor();
  if (Valor.Quantidade.EhZero()) return SetModalResult(mrCancel);
  const TDadosInventario& P = FDados.Produto;
  try {
    // Opened on the first confirm only; a later try reuses the open dataset, whose pending row was
    // cancelled below.
    if (!cdsLctoInventario.Active()) {
      cdsLctoInventario.Abre();
      // The database gives the key.
      cdsLctoInventario.FieldByName("Pk").Required = false;
    }
    cdsLctoInventario.Append();
    // The direction picks the operation: "Entrada" takes OperacaoEntrada, and otherwise
    // OperacaoSaida is used. Zero has already been turned away above.
    cdsLctoInventario.FieldByName("FK_OpFisicaEstoque")
        .SetAsInteger(Valor.Tipo == "Entrada" ? P.OperacaoEntrada : P.OperacaoSaida);
    cdsLctoInventario.FieldByName("FK_GradeProdutos").SetAsInteger(P.GradeProduto);
    cdsLctoInventario.FieldByName("FK_UnidadeMedida").SetAsInteger(P.UnidadeMedida);
    cdsLctoInventario.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
    if (P.Entidade != 0) cdsLctoInventario.FieldByName("FK_Entidades").SetAsInteger(P.Entidade);
    cdsLctoInventario.FieldByName("Observacao").SetAsString(ECObservacao->Text());
    cdsLctoInventario.FieldByName("Documento").SetAsString("Inventario");
    cdsLctoInventario.FieldByName("DataLancamento").SetAsDateTime(P.Data);
    cdsLctoInventario.FieldByName("ValorUnitario").SetAsBCD(FContagem.Preco());
    // The total is the adjustment alone, not the whole counted value of the stock.
    cdsLctoInventario.FieldByName("ValorTotal").SetAsBCD(Valor.Quantidade);
    cdsLctoInventario.FieldByName("Inventario").SetAsString("S");
    cdsLctoInventario.Post();
    if (cdsLctoInventario.GravaComTransacao()) return Encerra();
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  // Reached only when the save returned false or something threw. Without it the next confirm
  // would append a second row beside the pending one.
  cdsLctoInventario.CancelUpdates();
}

namespace {

// Checks the kind before use, so a value out of place raises EConvertError with a plain message.
// The reference returned points into V.
const std::string& TextoDe(const TValorRotina& V) {
  if (const auto* T = std::get_if<std::string>(&V)) return *T;
  throw EConvertError("Valor de texto esperado");
}

int InteiroDe(const TValorRotina& V) {
  if (const auto* I = std::get_if<int>(&V)) return *I;
  throw EConvertError("Valor inteiro esperado");
}

// All five parts have to be read and both separators have to be slashes: "05/03/2024" gives 5, 3
// and 2024, while "05-03-2024" is refused. The ranges of day and month are left to EncodeDate.
TDateTime DataDe(const std::string& Texto) {
  int Dia = 0, Mes = 0, Ano = 0;
  char Barra1 = 0, Barra2 = 0;
  if (std::sscanf(Texto.c_str(), "%2d%c%2d%c%4d", &Dia, &Barra1, &Mes, &Barra2, &Ano) != 5 || Barra1 != '/' ||
      Barra2 != '/')
    throw EConvertError("Data inválida: " + Texto);
  return EncodeDate(Ano, Mes, Dia);
}

}  // namespace

// The order of the values is a contract with DadosContagem: a value added here has to be read
// there at the same position and under the same flag.
std::vector<TValorRotina> ValoresContagem(const TDadosContagem& D, bool ComValores, bool ComEstoque) {
  const TDadosInventario& P = D.Produto;
  std::vector<TValorRotina> V{P.CodigoProduto, P.DescricaoProduto, P.Unidade, P.Saldo.ParaTexto()};
  if (ComValores) {
    V.push_back(D.PrecoMedio.ParaTexto());
    V.push_back(D.ValorEstoque.ParaTexto());
  }
  // Names the alternative outright, so the value is stored as the int that InteiroDe looks for.
  const auto Inteiro = [&V](int Valor) { V.emplace_back(std::in_place_type<int>, Valor); };
  Inteiro(P.Entidade);
  Inteiro(P.GradeProduto);
  Inteiro(P.UnidadeMedida);
  if (ComEstoque) Inteiro(D.Estoque);
  Inteiro(P.OperacaoEntrada);
  Inteiro(P.OperacaoSaida);
  // Sent as text in the day, month and year order that DataDe reads back.
  V.emplace_back(FormatDateTime("dd/mm/yyyy", P.Data));
  V.emplace_back(P.Observacao);
  return V;
}

TDadosContagem DadosContagem(const std::vector<TValorRotina>& V, bool ComValores, bool ComEstoque) {
  // Eleven values come in either case: four product texts with the balance among them, five keys,
  // the date and the remark. ComValores adds two and ComEstoque one, so both together make 14.
  const size_t Esperados = 11 + (ComValores ? 2 : 0) + (ComEstoque ? 1 : 0);
  if (V.size() != Esperados) throw EConvertError("Quantidade de valores errada");
  TDadosContagem D;
  TDadosInventario& P = D.Produto;
  // Each read moves the index on, so the statements below must stay in the order of the list.
  size_t I = 0;
  P.CodigoProduto = TextoDe(V[I++]);
  P.DescricaoProduto = TextoDe(V[I++]);
  P.Unidade = TextoDe(V[I++]);
  P.Saldo = TDecimal::DeTexto(TextoDe(V[I++]));
  if (ComValores) {
    D.PrecoMedio = TDecimal::DeTexto(TextoDe(V[I++]));
    D.ValorEstoque = TDecimal::DeTexto(TextoDe(V[I++]));
  }
  P.Entidade = InteiroDe(V[I++]);
  P.GradeProduto = InteiroDe(V[I++]);
  P.UnidadeMedida = InteiroDe(V[I++]);
  if (ComEstoque) D.Estoque = InteiroDe(V[I++]);
  P.OperacaoEntrada = InteiroDe(V[I++]);
  P.OperacaoSaida = InteiroDe(V[I++]);
  P.Data = DataDe(TextoDe(V[I++]));
  P.Observacao = TextoDe(V[I++]);
  return D;
}

// A null field gives a default TDecimal, so callers need no test of their own.
TDecimal ValorDecimal(const TField& F) { return F.IsNull() ? TDecimal() : F.AsBCD(); }

bool AbreLctoInventario(TComponent* Dono, const TDadosContagem& Dados) {
  std::unique_ptr<TLctoInventario> Form(new TLctoInventario(Dono, Dados));
  ExibeModal(*Form);
  // Gravou, not the modal result, tells whether a posting was saved.
  return Form->Gravou();
}

bool AbreLctoInventarioValorizacao(TComponent* Dono, const TDadosContagem& Dados) {
  std::unique_ptr<TLctoInventarioValorizacao> Form(new TLctoInventarioValorizacao(Dono, Dados));
  ExibeModal(*Form);
  return Form->Gravou();
}
