/*
 * Collects, line by line, the product and tax data that a return invoice needs for the items of a
 * quote or sales order. Showing the form runs Abre, which reads the items and the lines saved
 * before, and CarregaItens gives items without a line a new one. The bound controls edit the
 * current line, and ValoresPadrao fills it from a server procedure. Grava validates the lines,
 * removes those without a product and saves the rest in a transaction, closing with mrOk only if
 * that succeeds. FCampoLigacao names the column that ties a line to its item, so it must match the
 * key the form was opened with.
 */
#include "forms/vendas/ManInformacoesNFDevolucao.h"

#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TManInformacoesNFDevolucao, TForm, )

namespace {

int ConfiguracaoInteira(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsInteger(); }

// Builds a box over a table of the store module that is already in memory, so there is no query
// per lookup. The user sees the code and description while the line stores the PK. The form owns
// the box and frees it.
TKvDbLookupComboBox* SituacaoDevolucao(TForm& Form, TDisposicao& D, TDataSource& Fonte, const char* Nome,
                                       const char* Caption, TKvClientDataSet& Tabela, const char* Campo) {
  // Pis and Cofins use the same table, so the second box finds it open.
  if (!Tabela.Active()) Tabela.Abre();
  auto* Combo = new TKvDbLookupComboBox(&Form);
  Combo->SetName(Nome);
  Combo->AtribuiCDSExplicito(&Tabela);
  Combo->AtribuiKeyField("PK");
  Combo->AtribuiKeyFieldDisplay("CODIGO");
  Combo->KeyFieldAssociado = "DESCRICAO";
  Combo->ListField = "CODIGO;DESCRICAO;";
  Combo->ListFieldDisplay = "Código;Descrição;";
  Combo->AtribuiBotaoAdicional(false);
  Combo->AtribuiDataSource(&Fonte);
  Combo->AtribuiDataField(Campo);
  D.Linha().Campo(Caption, *Combo, 60);
  return Combo;
}

// Always returns false, so a rule can read "condition || Recusa()" and the message appears only
// when the condition fails.
bool Recusa() {
  Mensagem("Campo de preenchimento Obrigatório.", 1);
  return false;
}

}  // namespace

// A quote key other than 0 decides the link column: (15, 0) ties lines through FK_ITENSORCAMENTO,
// (0, 8) through FK_ITENSPEDIDOVENDA. The column is fixed for the life of the form.
TManInformacoesNFDevolucao::TManInformacoesNFDevolucao(TComponent* AOwner, int PkOrcamento, int PkPedidoVenda)
    : TForm(AOwner),
      FPkOrcamento(PkOrcamento),
      FCampoLigacao(PkOrcamento != 0 ? "FK_ITENSORCAMENTO" : "FK_ITENSPEDIDOVENDA") {
  SetName("ManInformacoesNFDevolucao");
  SetCaption("Informações para Nota Fiscal de Devolução");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(720);
  if (TDMClient* Cliente = DMClient()) {
    ShCPedidoVenda.ParentConnection = &Cliente->SCGeralLoja;
    ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  }
  ShCPedidoVenda.ChildName = "DMCadPedidoVenda";
  ShCProcedures.ChildName = "DMProcedures";
  for (TKvClientDataSet* D : {&cdsItensNFDevolucao, &cdsInformacoesNFDevolucao}) {
    D->RemoteServer = &ShCPedidoVenda;
    // Both keys are captured by value because the handler runs long after the constructor's
    // parameters are gone. The two datasets take the same pair, so items and lines belong to the
    // same quote or order.
    D->BeforeOpen = [PkOrcamento, PkPedidoVenda](TClientDataSet& Dados) {
      auto& Kv = static_cast<TKvClientDataSet&>(Dados);
      AtribuiParametros(Kv, {{"iFK_Orcamento", TValor::Inteiro32(PkOrcamento)},
                             {"iFK_PedidoVenda", TValor::Inteiro32(PkPedidoVenda)}});
    };
  }
  cdsItensNFDevolucao.ProviderName = "dspItensNFDevolucao";
  cdsInformacoesNFDevolucao.ProviderName = "dspInformacoesNFDevolucao";
  // The item number is not delivered with the lines, so it lives in a client-side field that
  // CarregaItens fills. The internal calculated kind is stored with the row and can therefore
  // serve as the index. It has to be created before the dataset is opened.
  cdsInformacoesNFDevolucao.CriaCampo("CalcCodigoItem", TFieldType::ftInteger, TFieldKind::fkInternalCalc);
  cdsInformacoesNFDevolucao.SetIndexFieldNames("CalcCodigoItem");
  cdsInformacoesProdutoNF.RemoteServer = &ShCProcedures;
  cdsInformacoesProdutoNF.ProviderName = "dspInformacoesProdutoNF";

  TDisposicao D(*this, 170);
  DBLCProduto = CriaLookup(this, "DBLCProduto", "GradeProdutoDevolucao", dsInformacoesNFDevolucao, "FK_GRADEPRODUTO");
  DBLCProduto->AtribuiMinimoParaSelect(3);
  DBLCProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DBLCProduto->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  };
  D.Campo("Produto", *DBLCProduto, 140);
  DBECodigoProdutoCliente = new TKvDbEditChar(this);
  DBECodigoProdutoCliente->SetName("DBECodigoProdutoCliente");
  DBECodigoProdutoCliente->AtribuiDataSource(&dsInformacoesNFDevolucao);
  DBECodigoProdutoCliente->AtribuiDataField("CODIGOPRODUTO");
  D.Linha().Campo("Código do Produto no Cliente", *DBECodigoProdutoCliente, 200);
  DBMDescricao = new TKvDbMemo(this);
  DBMDescricao->SetName("DBMDescricao");
  DBMDescricao->AtribuiDataSource(&dsInformacoesNFDevolucao);
  DBMDescricao->AtribuiDataField("DESCRICAOPRODUTO");
  DBMDescricao->SetMaxLength(120);
  DBMDescricao->SetHeight(40);
  D.Linha().Campo("Descrição", *DBMDescricao, 500);
  // The store module must already be loaded, as its tables feed the four tax situation boxes.
  TDMKovraLoja& Loja = *DMKovraLoja();
  DBLCSituacaoIcms = SituacaoDevolucao(*this, D, dsInformacoesNFDevolucao, "DBLCSituacaoIcms",
                                       "Situação Tributária Icms", Loja.cdsSituacaoTributariaIcms,
                                       "FK_SITUACAOTRIBUTARIAICMS");
  DBLCSituacaoIpi = SituacaoDevolucao(*this, D, dsInformacoesNFDevolucao, "DBLCSituacaoIpi", "Situação Tributária Ipi",
                                      Loja.cdsSituacaoTributariaIpi, "FK_SITUACAOTRIBUTARIAIPI");
  DBLCSituacaoPis = SituacaoDevolucao(*this, D, dsInformacoesNFDevolucao, "DBLCSituacaoPis", "Situação Tributária Pis",
                                      Loja.cdsSituacaoTributariaPisCofins, "FK_SITUACAOTRIBUTARIAPIS");
  DBLCSituacaoCofins =
      SituacaoDevolucao(*this, D, dsInformacoesNFDevolucao, "DBLCSituacaoCofins", "Situação Tributária Cofins",
                        Loja.cdsSituacaoTributariaPisCofins, "FK_SITUACAOTRIBUTARIACOFINS");
  DBLCNaturezaFiscal =
      CriaLookup(this, "DBLCNaturezaFiscal", "NaturezasFiscaisPrefixo", dsInformacoesNFDevolucao, "FK_NATUREZAFISCAL");
  // The company filter and prefix are set at each select, because the items that decide the prefix
  // are read only after the constructor has finished.
  DBLCNaturezaFiscal->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DBLCNaturezaFiscal->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
    DBLCNaturezaFiscal->Params.ParamByName("sPreFixo").Value = TValor::Texto(PrefixoNatureza());
  };
  D.Linha().Campo("Natureza Fiscal", *DBLCNaturezaFiscal, 90);
  DBLCClassificacaoFiscal =
      CriaLookup(this, "DBLCClassificacaoFiscal", "ClassificacoesFiscaisCodigo", dsInformacoesNFDevolucao, "NCM");
  // This box is bound to the NCM text of the line and not to a key. The relation to the lookup is
  // optional, and the rule further down asks only that the code not be blank.
  DBLCClassificacaoFiscal->RelacionamentoObrigatorio = false;
  DBLCClassificacaoFiscal->ConfirmaNaoRelacionamento = false;
  D.Linha().Campo("Classificação Fiscal", *DBLCClassificacaoFiscal, 110);
  const int DecimaisQtde = ConfiguracaoInteira("CasasDecimaisQtdeSaida");
  const int DecimaisValor = ConfiguracaoInteira("CasasDecimaisValores");
  // The picture is given before the field is bound. The lambda may capture by reference because it
  // is used only inside the constructor.
  const auto Numero = [&](const char* Nome, const char* Campo, int Decimais) {
    auto* E = new TKvDbEditNum(this);
    E->SetName(Nome);
    E->AtribuiPicture(MascaraNumerica(14, Decimais));
    E->AtribuiDataSource(&dsInformacoesNFDevolucao);
    E->AtribuiDataField(Campo);
    return E;
  };
  DBENQuantidade = Numero("DBENQuantidade", "QUANTIDADE", DecimaisQtde);
  D.Linha().Campo("Quantidade", *DBENQuantidade, 120);
  DBENValorUnitario = Numero("DBENValorUnitario", "VALORUNITARIO", DecimaisValor);
  D.Campo("Valor Unitário Bruto", *DBENValorUnitario, 120);
  DBENItem = Numero("DBENItem", "CalcCodigoItem", 0);
  // The number comes from the order's item and also sorts the lines, so it is shown but not
  // edited.
  DBENItem->AtribuiReadOnly(true);
  D.Linha().Campo("Item", *DBENItem, 60);
  BtnValoresPadrao = Botao(*this, "BtnValoresPadrao", "Valores Padrão");
  BtnValoresPadrao->OnClick = [this](TComponent*) { ValoresPadrao(); };
  D.Campo("", *BtnValoresPadrao, 110);

  DBGLinhas = Grade(*this, "DBGLinhas", dsInformacoesNFDevolucao,
                    {{"CalcCodigoItem", "It.", 40},
                     {"CODIGOPRODUTOSISTEMA", "Código do Prduto", 120},
                     {"DESCRICAOPRODUTO", "Descrição", 250},
                     {"NCM", "NCM", 80},
                     {"QUANTIDADE", "Quantidade", 90},
                     {"VALORUNITARIO", "Valor Unitário", 90}});
  DBGLinhas->SetHeight(160);
  D.Linha().Campo("", *DBGLinhas, 700);
  BtnGrava = Botao(*this, "BtnGrava", "&Grava");
  BtnGrava->OnClick = [this](TComponent*) { Grava(); };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  D.Linha().Campo("", *BtnGrava, 90);
  D.Campo("", *BtnCancela, 90);
  SetClientHeight(D.Altura());

  // Formats are applied after each opening, when the fields exist. The decimals are captured by
  // value, as this handler outlives the constructor.
  cdsInformacoesNFDevolucao.AfterOpen = [DecimaisQtde, DecimaisValor](TClientDataSet& Linhas) {
    FormataCampos(Linhas, {{"QUANTIDADE", FormatoDecimais(DecimaisQtde)},
                           {"VALORUNITARIO", FormatoDecimais(DecimaisValor)}});
  };

  // Each check only on a line with a product.
  const auto Verifica = [this](TKvDbLookupComboBox* Combo, std::function<bool()> Regra) {
    Combo->SetOnValida([this, Combo, Regra](TComponent*, bool& Valido) {
      // What was typed is written to the line first, since the rule reads the field and not the
      // control.
      Combo->AtualizaRegistro();
      if (LinhaComProduto()) Valido = Regra();
    });
  };
  // Keeps the text found on entry so that OnExit can tell a changed product from a mere passage
  // through the box.
  DBLCProduto->OnEnter = [this](TComponent*) { FProdutoNaEntrada = DBLCProduto->LeText(); };
  DBLCProduto->SetOnValida([this](TComponent*, bool& Valido) {
    // A line with no description yet is not asked for a product; RemoveLinhasSemProduto later
    // drops lines that stay without one.
    if (TextoVazio(cdsInformacoesNFDevolucao.FieldByName("DESCRICAOPRODUTO").AsString())) return;
    DBLCProduto->AtualizaRegistro();
    if (!LinhaComProduto()) Valido = Recusa();
  });
  // A changed product reloads the defaults. Leaving the box with the same text keeps what the user
  // has adjusted on the line.
  DBLCProduto->OnExit = [this](TComponent*) {
    if (DBLCProduto->LeText() != FProdutoNaEntrada) ValoresPadrao();
  };
  DBMDescricao->SetOnValida([this](TComponent*, bool& Valido) {
    DBMDescricao->AtualizaRegistro();
    if (LinhaComProduto() && TextoVazio(DBMDescricao->Text())) Valido = Recusa();
  });
  // One rule serves five boxes, with the column taken from the box's own DataField. A null key
  // reads as 0 and counts as not filled.
  for (TKvDbLookupComboBox* Chave :
       {DBLCSituacaoIcms, DBLCSituacaoIpi, DBLCSituacaoPis, DBLCSituacaoCofins, DBLCNaturezaFiscal})
    Verifica(Chave, [this, Chave] {
      return cdsInformacoesNFDevolucao.FieldByName(Chave->DataField()).AsInteger() != 0 || Recusa();
    });
  Verifica(DBLCClassificacaoFiscal, [this] {
    // Blanks and dots are dropped before the test, so a mask holding only separators counts as
    // empty, while "8471.30.12" becomes "84713012" and passes. The field itself is not changed.
    std::string Ncm;
    for (char C : cdsInformacoesNFDevolucao.FieldByName("NCM").AsString())
      if (C != ' ' && C != '.') Ncm += C;
    return !Ncm.empty() || Recusa();
  });
  const auto NaoZero = [this](TKvDbEditNum* Edit, const char* Campo) {
    Edit->SetOnValida([this, Edit, Campo](TComponent*, bool& Valido) {
      // A read-only box has nothing typed to write back, so only the field is checked.
      if (!Edit->LeReadOnly()) Edit->AtualizaRegistro();
      if (LinhaComProduto() && cdsInformacoesNFDevolucao.FieldByName(Campo).AsFloat() == 0) Valido = Recusa();
    });
  };
  NaoZero(DBENQuantidade, "QUANTIDADE");
  NaoZero(DBENValorUnitario, "VALORUNITARIO");
  NaoZero(DBENItem, "QUANTIDADE");
  // The data is read on showing, when all controls, hooks and rules are in place.
  OnShow = [this](TComponent*) { Abre(); };
}

// Tests for an open, non-empty dataset before reading the field, so the rules can call it at any
// time. A null or zero product counts as none.
bool TManInformacoesNFDevolucao::LinhaComProduto() const {
  return cdsInformacoesNFDevolucao.Active() && !cdsInformacoesNFDevolucao.IsEmpty() &&
         cdsInformacoesNFDevolucao.FieldByName("FK_GRADEPRODUTO").AsInteger() != 0;
}

// Both datasets must be loaded before CarregaItens, which matches one against the other.
void TManInformacoesNFDevolucao::Abre() {
  cdsItensNFDevolucao.Reabre();
  cdsInformacoesNFDevolucao.Reabre();
  CarregaItens();
}

// Brings the lines level with the items. With items 31 and 32 and a saved line for 31, that line
// only gets its item number, while 32 gets a new line with the default return product and the
// item's quantity. Nothing is written to the server until Grava.
void TManInformacoesNFDevolucao::CarregaItens() {
  TKvClientDataSet& Linhas = cdsInformacoesNFDevolucao;
  const int Devolucao = ConfiguracaoInteira("FK_GradeProdutoDevolucao");
  Linhas.DisableControls();
  for (cdsItensNFDevolucao.First(); !cdsItensNFDevolucao.Eof(); cdsItensNFDevolucao.Next()) {
    const TField& Item = cdsItensNFDevolucao.FieldByName("PK");
    // A row without a key has no item that a line could be tied to.
    if (Item.IsNull()) continue;
    if (Linhas.Locate(FCampoLigacao, {Item.Value()}, {})) {
      Linhas.Edit();
    } else {
      Linhas.Append();
      // The client's packet requires the key, so a new line takes it now.
      Linhas.FieldByName("PK").SetAsInteger(LeGenerator("G_INFORMACOESNFDEVOLUCAO"));
      Linhas.FieldByName(FCampoLigacao).SetValue(Item.Value());
      // With no default product configured this stores 0, and the line counts as having no
      // product.
      Linhas.FieldByName("FK_GRADEPRODUTO").SetAsInteger(Devolucao);
      Linhas.FieldByName("QUANTIDADE").SetValue(cdsItensNFDevolucao.FieldByName("QUANTIDADE").Value());
      Linhas.FieldByName("NCM").SetAsString("");
    }
    // Posting may move the line, because this field is the index. The loop is not disturbed, as it
    // advances over the items and not over the lines.
    Linhas.FieldByName("CalcCodigoItem").SetValue(cdsItensNFDevolucao.FieldByName("CODIGOITEM").Value());
    Linhas.Post();
  }
  // With the index on the item number, this is the line of the lowest item.
  Linhas.First();
  Linhas.EnableControls();
}

// Finds the item of the current line and leaves the items dataset on it. A line whose item is not
// found gives an empty value.
TValor TManInformacoesNFDevolucao::QuantidadeDoItem() {
  const TValor Item = cdsInformacoesNFDevolucao.FieldByName(FCampoLigacao).Value();
  if (!cdsItensNFDevolucao.Locate("PK", {Item}, {})) return TValor();
  return cdsItensNFDevolucao.FieldByName("QUANTIDADE").Value();
}

// Gives the prefix that limits the fiscal natures offered. With the company in the state of key
// 26, an item of state 26 or with no state (0) gives "5" and one of state 19 gives "6". Before the
// items are loaded it is "5".
std::string TManInformacoesNFDevolucao::PrefixoNatureza() const {
  if (!cdsItensNFDevolucao.Active() || cdsItensNFDevolucao.IsEmpty()) return "5";
  const int Estado = cdsItensNFDevolucao.FieldByName("FK_ESTADOS").AsInteger();
  return Estado == 0 || Estado == KvAmbiente().PkEstadoEmpresa ? "5" : "6";
}

// Called by the button and after a change of product. It overwrites the line's description, codes,
// tax data and quantity, edited or not, but never the unit price.
void TManInformacoesNFDevolucao::ValoresPadrao() {
  TKvClientDataSet& Linhas = cdsInformacoesNFDevolucao;
  if (!Linhas.Active() || Linhas.IsEmpty()) return;
  if (!Linhas.EmEdicao()) Linhas.Edit();
  // The product may still be only in the box, so it goes to the line before its key is read for
  // the procedure.
  DBLCProduto->AtualizaRegistro();
  TField& Produto = Linhas.FieldByName("FK_GRADEPRODUTO");
  // An emptied product falls back to the default return product of the configuration.
  if (Produto.AsInteger() == 0) Produto.SetAsInteger(ConfiguracaoInteira("FK_GradeProdutoDevolucao"));
  // Closed before the parameters change, so the opening below runs the procedure for this product
  // and not with earlier values.
  cdsInformacoesProdutoNF.Close();
  AtribuiParametros(cdsInformacoesProdutoNF,
                    {{"iFK_Empresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                     {"iFK_OpNotaFiscal", TValor::Inteiro32(ConfiguracaoInteira("FK_OpNotaFiscalDevolucao"))},
                     {"iFK_Entidade", cdsItensNFDevolucao.FieldByName("FK_ENTIDADES").Value()},
                     {"iFK_GradeProduto", TValor::Inteiro32(Produto.AsInteger())},
                     {"dEmissao", TValor::Data(Date())}});
  cdsInformacoesProdutoNF.Open();
  // Values are copied as they come, so a null from the procedure clears what the line had.
  const auto Copia = [&](const char* Destino, const char* Origem) {
    Linhas.FieldByName(Destino).SetValue(cdsInformacoesProdutoNF.FieldByName(Origem).Value());
  };
  Copia("DESCRICAOPRODUTO", "SDESCRICAOPRODUTO");
  // The grid's product code is read from the product record by key; the procedure supplies the
  // customer's code, which goes to CODIGOPRODUTO.
  Linhas.FieldByName("CODIGOPRODUTOSISTEMA")
      .SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Produto.AsInteger()));
  Copia("CODIGOPRODUTO", "SCODIGOPRODUTOCLIENTE");
  Copia("FK_SITUACAOTRIBUTARIAICMS", "IFK_SITUACAOTRIBUTARIAICMS");
  Copia("FK_SITUACAOTRIBUTARIAIPI", "IFK_SITUACAOTRIBUTARIAIPI");
  Copia("FK_SITUACAOTRIBUTARIAPIS", "IFK_SITUACAOTRIBUTARIAPIS");
  Copia("FK_SITUACAOTRIBUTARIACOFINS", "IFK_SITUACAOTRIBUTARIACOFINS");
  Copia("NCM", "CCLASSIFICACAOFISCALIPI");
  Copia("FK_NATUREZAFISCAL", "IFK_NATUREZAFISCAL");
  Linhas.FieldByName("QUANTIDADE").SetValue(QuantidadeDoItem());
  // The price has no default, so the cursor goes to it while it is still zero.
  if (Linhas.FieldByName("VALORUNITARIO").AsFloat() == 0) DBENValorUnitario->SetFocus();
}

// The check works on the form's controls, which show the current line, so the cursor really has to
// visit each line and the controls stay enabled. On a refusal it stays on the failing line for the
// user to correct.
bool TManInformacoesNFDevolucao::ValidaLinhas() {
  TKvClientDataSet& Linhas = cdsInformacoesNFDevolucao;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next())
    if (!ValidaCamposObrigatorios(*this)) return false;
  return true;
}

void TManInformacoesNFDevolucao::RemoveLinhasSemProduto() {
  TKvClientDataSet& Linhas = cdsInformacoesNFDevolucao;
  Linhas.DisableControls();
  Linhas.First();
  // Deleting brings the next line under the cursor, so Next is called only when nothing was
  // deleted. With two lines without product in a row, advancing after the first deletion would
  // skip the second.
  while (!Linhas.Eof())
    if (Linhas.FieldByName("FK_GRADEPRODUTO").AsInteger() == 0) Linhas.Delete();
    else Linhas.Next();
  Linhas.First();
  Linhas.EnableControls();
}

// The line being edited is posted first so that it takes part in the check and the save.
// Validation runs before the removal, so a refusal leaves all lines on the screen, and a failed
// save keeps the form open.
void TManInformacoesNFDevolucao::Grava() {
  if (cdsInformacoesNFDevolucao.EmEdicao()) cdsInformacoesNFDevolucao.Post();
  if (!ValidaLinhas()) return;
  RemoveLinhasSemProduto();
  if (cdsInformacoesNFDevolucao.GravaComTransacao()) SetModalResult(mrOk);
}

void AbreManInformacoesNFDevolucao(TComponent* Dono, int PkOrcamento, int PkPedidoVenda) {
  // ValoresPadrao passes this invoice type to the procedure, so the form is not opened until it is
  // configured.
  if (CampoConfiguracaoLoja("FK_OpNotaFiscalDevolucao").AsInteger() == 0) {
    Mensagem("~Tipo de Nota para devolução não definido.", 1);
    return;
  }
  // The form lives only for this modal call; the pointer frees it even if showing it raises.
  std::unique_ptr<TManInformacoesNFDevolucao> Form(new TManInformacoesNFDevolucao(Dono, PkOrcamento, PkPedidoVenda));
  ExibeModal(*Form);
}
