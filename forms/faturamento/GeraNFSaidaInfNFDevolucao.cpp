#include "forms/faturamento/GeraNFSaidaInfNFDevolucao.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/BotoesMarcacao.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/PedeValorNota.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/RotuloControle.h"
#include "regras/faturamento/DadosGeracaoPedido.h"
#include "regras/faturamento/InfDevolucaoNota.h"

namespace {

constexpr uint16_t TeclaEspacoInfDevolucao = 32, TeclaEnterInfDevolucao = 13, TeclaEscInfDevolucao = 27;

DefinicaoCampo CampoInfDevolucao(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

bool LojaInfDevolucao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

}  // namespace

extern const DefinicaoTela GeraNFSaidaInfNFDevolucao;

TGeraNFSaidaInfNFDevolucao::TGeraNFSaidaInfNFDevolucao(TComponent* Dono)
    : TTelaGenerica(Dono, GeraNFSaidaInfNFDevolucao) {
  ShCGeraNotaSaidaPedido.ChildName = "DMGeraNotaSaidaPedido";
  if (TDMClient* Cliente = DMClient()) ShCGeraNotaSaidaPedido.ParentConnection = &Cliente->SCGeralLoja;
  cdsGeraNFInfDevolucao.RemoteServer = &ShCGeraNotaSaidaPedido;
  cdsGeraNFInfDevolucao.ProviderName = "dspGeraNFInfDevolucao";
  cdsGeraNFInfDevolucao.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsInformacoesNFDevolucao.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsInformacoesNFDevolucao.CriaCampo("CalcQtdeFaturar", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 6);
  cdsGeraNFInfDevolucao.AfterOpen = [this](TClientDataSet& D) {
    cdsInformacoesNFDevolucao.SetDataSetField(&D.FieldByName("QItensInfDevolucao"));
    cdsInformacoesNFDevolucao.SetIndexFieldNames("CODIGOITEM");
    const std::string Quantidades = FormatoDecimais(FDecimaisQtde);
    cdsInformacoesNFDevolucao.FieldByName("QUANTIDADE").DisplayFormat = Quantidades;
    cdsInformacoesNFDevolucao.FieldByName("CalcQtdeFaturar").DisplayFormat = Quantidades;
    cdsInformacoesNFDevolucao.FieldByName("VALORUNITARIO").DisplayFormat =
        FormatoDecimais(CampoConfiguracaoLoja("CasasDecimaisValores").AsInteger());
  };
  // Marking an item proposes its whole quantity; unmarking gives 0.
  cdsInformacoesNFDevolucao.OnAfterMarcaLinha = [](TKvClientDataSet& I, bool& Marca) {
    I.FieldByName("CalcQtdeFaturar").SetAsBCD(Marca ? I.FieldByName("QUANTIDADE").AsBCD() : TDecimal());
  };
  DBLCBOrcamento = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Orcamento"));
  DBLCBPedidoVenda = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_PedidoVenda"));
  DBLCBEntidade = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_Entidades"));
  // One document lookup shows at a time, in the same place.
  for (auto [Orcamento, Pedido] : {std::pair<TControl*, TControl*>{RotuloDoControle(*DBLCBOrcamento),
                                                                   RotuloDoControle(*DBLCBPedidoVenda)},
                                   {DBLCBOrcamento, DBLCBPedidoVenda},
                                   {dynamic_cast<TControl*>(FindComponent("EdBOrcamento")),
                                    dynamic_cast<TControl*>(FindComponent("EdBPedidoVenda"))}})
    Pedido->SetLeft(Orcamento->Left());
  // A click or the field's value: the group's value changed, either way.
  auto& Grupo = dynamic_cast<TKvCustomDbRadioGroup&>(*FindComponent("RGOrigem"));
  Grupo.OnChange = [this, Antes = Grupo.OnChange](TComponent* S) {
    if (Antes) Antes(S);
    MostraOrigem();
  };
  TDisposicao D(PanelDados(), 100, 8);
  D.AbaixoDoConteudo();
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  D.Campo("", *BtnPesquisa, 90);
  PanelDados().SetAlign(alTop);
  PanelDados().SetHeight(D.Altura());
  CriaGeracao();
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { Tecla(Key, Shift); };
}

TGeraNFSaidaInfNFDevolucao::~TGeraNFSaidaInfNFDevolucao() {
  DBGPedidos->SetDataSource(nullptr);
  DBGItens->SetDataSource(nullptr);
  cdsInformacoesNFDevolucao.SetDataSetField(nullptr);
}

void TGeraNFSaidaInfNFDevolucao::CriaGeracao() {
  PGeracao = CriaEm<TPanel>(*this, *this, "PGeracao");
  PGeracao->SetAlign(alClient);
  TDisposicao D(*PGeracao, 0);
  DBGPedidos = new TKvDbGrid(this);
  DBGPedidos->SetName("DBGPedidos");
  DBGPedidos->SetHeight(150);
  DBGPedidos->SetDataSource(&dsGeraNFInfDevolucao);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGO", "Código"},
                                      {"DATAEMISSAO", "Emissão"},
                                      {"NUMEROPEDIDOCLIENTE", "Pedido Cliente"},
                                      {"NOME", "Cliente"}})
    DBGPedidos->AdicionaColuna(Campo)->Title = Titulo;
  DBGPedidos->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = PedidoMarcado(); };
  DBGPedidos->OnDblClick = [this](TComponent*) { MarcaPedido(!PedidoMarcado()); };
  D.Campo("", *DBGPedidos, 900);
  BtnMarcaDesmarcaPedido = Botao(*this, "BtnMarcaDesmarcaPedido", "Marca/Desmarca",
                                 [this](TComponent*) { MarcaPedido(!PedidoMarcado()); });
  D.Linha().Campo("", *BtnMarcaDesmarcaPedido, 120);
  std::tie(BtnMarcaTodosPedido, BtnDesmarcaTodosPedido) =
      BotoesMarcaTodos(*this, D, "Pedido", [this](bool Marca) { MarcaTodosPedidos(Marca); });
  DBGItens = new TKvDbGrid(this);
  DBGItens->SetName("DBGItens");
  DBGItens->SetHeight(180);
  DBGItens->SetDataSource(&dsInformacoesNFDevolucao);
  for (const auto& [Campo, Titulo] : {std::pair{"CalcMarcado", "X"},
                                      {"CODIGOITEM", "Item"},
                                      {"CODIGOPRODUTOSISTEMA", "Produto"},
                                      {"CODIGOPRODUTOCLIENTE", "Produto Cliente"},
                                      {"DESCRICAOPRODUTO", "Descrição"},
                                      {"NCM", "NCM"},
                                      {"QUANTIDADE", "Quantidade"},
                                      {"VALORUNITARIO", "Vlr. Unitário"},
                                      {"CalcQtdeFaturar", "Qtde. Faturar"}})
    DBGItens->AdicionaColuna(Campo)->Title = Titulo;
  DBGItens->OnDestacaLinha = [this](TComponent*, bool& Destaca) { Destaca = ItemMarcado(); };
  DBGItens->OnDblClick = [this](TComponent*) { MarcaItem(!ItemMarcado()); };
  D.Linha().Campo("", *DBGItens, 900);
  BtnMarcaDesmarcaItens = Botao(*this, "BtnMarcaDesmarcaItens", "[ Espaço ] Marca/Desmarca",
                                [this](TComponent*) { MarcaItem(!ItemMarcado()); });
  D.Linha().Campo("", *BtnMarcaDesmarcaItens, 180);
  std::tie(BtnMarcaTodosItens, BtnDesmarcaTodosItens) =
      BotoesMarcaTodos(*this, D, "Itens", [this](bool Marca) { MarcaTodosItens(Marca); });
  BtnAlteraQtdeItens =
      Botao(*this, "BtnAlteraQtdeItens", "[ ENTER ] Altera Qtde", [this](TComponent*) { AlteraQuantidade(); });
  D.Campo("", *BtnAlteraQtdeItens, 160);
  CBAgrupaProdutos = Cria<TCheckBox>(*this, "CBAgrupaProdutos");
  CBAgrupaProdutos->SetCaption("Agrupa Produtos");
  D.Campo("", *CBAgrupaProdutos, 130);
  BtnConfirma = dynamic_cast<TButton*>(FindComponent("BtnConfirma"));
  BtnCancela = dynamic_cast<TButton*>(FindComponent("BtnCancela"));
  BtnSair = dynamic_cast<TButton*>(FindComponent("BtnSair"));
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela->OnClick = [this](TComponent*) { Cancela(); };
  BtnCancela->SetCancel(false);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  SetClientWidth(std::max(ClientWidth(), 920));
  SetClientHeight(PanelDados().Height() + D.Altura() + dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height());
}

void TGeraNFSaidaInfNFDevolucao::Mostra() {
  FDecimaisQtde = CampoConfiguracaoLoja("CasasDecimaisQtdeSaida").AsInteger();
  HabilitaPaineis(true);
  DataSet().FieldByName("Origem").SetAsString("P");
}

std::string TGeraNFSaidaInfNFDevolucao::Origem() {
  return DataSet().FieldByName("Origem").AsString() == "O" ? "O" : "P";
}

void TGeraNFSaidaInfNFDevolucao::MostraOrigem() {
  if (!DataSet().Active()) return;
  const auto& Grupo = dynamic_cast<TKvCustomDbRadioGroup&>(*FindComponent("RGOrigem"));
  if (!Grupo.Valor().empty() && DataSet().FieldByName("Origem").AsString() != Grupo.Valor())
    DataSet().FieldByName("Origem").SetAsString(Grupo.Valor());
  const bool Orcamento = Origem() == "O";
  for (auto [Combo, Campo, Descricao, Mostra] :
       {std::tuple{DBLCBOrcamento, "FK_Orcamento", "EdBOrcamento", Orcamento},
        {DBLCBPedidoVenda, "FK_PedidoVenda", "EdBPedidoVenda", !Orcamento}}) {
    Combo->SetVisible(Mostra);
    if (TLabel* Rotulo = RotuloDoControle(*Combo)) Rotulo->SetVisible(Mostra);
    if (auto* Edit = dynamic_cast<TControl*>(FindComponent(Descricao))) Edit->SetVisible(Mostra);
    if (!Mostra && !DataSet().FieldByName(Campo).IsNull()) DataSet().FieldByName(Campo).Clear();
  }
  FocusControl((Orcamento ? DBLCBOrcamento : DBLCBPedidoVenda)->Edit());
}

void TGeraNFSaidaInfNFDevolucao::HabilitaPaineis(bool Selecao) {
  PanelDados().SetEnabled(Selecao);
  PGeracao->SetEnabled(!Selecao);
}

void TGeraNFSaidaInfNFDevolucao::Pesquisa() {
  const bool Orcamento = Origem() == "O";
  const int Documento = ChaveEscolhida(Orcamento ? *DBLCBOrcamento : *DBLCBPedidoVenda);
  const int Cliente = ChaveEscolhida(*DBLCBEntidade);
  if (Documento == 0 && Cliente == 0) {
    Mensagem(std::string("Deve-se selecionar um ") + (Orcamento ? "Orçamento" : "Pedido de Venda") +
                 " ou um Cliente para realizar a pesquisa",
             1);
    return;
  }
  TKvClientDataSet& D = cdsGeraNFInfDevolucao;
  D.Close();
  if (D.Params.Count() == 0) D.FetchParams();
  D.Params.ParamByName("sOrcamentoPedido").Value = TValor::Texto(Orcamento ? "O" : "P");
  D.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  D.Params.ParamByName("iPk").Value = TValor::Inteiro32(Documento);
  D.Params.ParamByName("iFK_Entidades").Value = TValor::Inteiro32(Cliente);
  D.Abre();
  HabilitaPaineis(false);
  FocusControl(DBGItens);
}

bool TGeraNFSaidaInfNFDevolucao::PedidoMarcado() const {
  return cdsGeraNFInfDevolucao.Active() && !cdsGeraNFInfDevolucao.IsEmpty() &&
         cdsGeraNFInfDevolucao.FieldByName("CalcMarcado").AsString() == "X";
}

bool TGeraNFSaidaInfNFDevolucao::ItemMarcado() const {
  return cdsInformacoesNFDevolucao.Active() && !cdsInformacoesNFDevolucao.IsEmpty() &&
         cdsInformacoesNFDevolucao.FieldByName("CalcMarcado").AsString() == "X";
}

// The document's mark goes to every item of it.
void TGeraNFSaidaInfNFDevolucao::MarcaPedido(bool Marca) {
  if (!cdsGeraNFInfDevolucao.Active() || cdsGeraNFInfDevolucao.IsEmpty()) return;
  cdsGeraNFInfDevolucao.MarcaLinha(Marca, "CalcMarcado", "X", " ");
  if (cdsInformacoesNFDevolucao.Active()) cdsInformacoesNFDevolucao.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  cdsInformacoesNFDevolucao.First();
}

void TGeraNFSaidaInfNFDevolucao::MarcaTodosPedidos(bool Marca) {
  if (!cdsGeraNFInfDevolucao.Active() || cdsGeraNFInfDevolucao.IsEmpty()) return;
  const int Linha = cdsGeraNFInfDevolucao.RecNo();
  for (cdsGeraNFInfDevolucao.First(); !cdsGeraNFInfDevolucao.Eof(); cdsGeraNFInfDevolucao.Next()) MarcaPedido(Marca);
  cdsGeraNFInfDevolucao.SetRecNo(Linha);
}

// The item buttons act while the current document is marked.
void TGeraNFSaidaInfNFDevolucao::MarcaItem(bool Marca) {
  if (!PedidoMarcado() || !cdsInformacoesNFDevolucao.Active() || cdsInformacoesNFDevolucao.IsEmpty()) return;
  cdsInformacoesNFDevolucao.MarcaLinha(Marca, "CalcMarcado", "X", " ");
}

void TGeraNFSaidaInfNFDevolucao::MarcaTodosItens(bool Marca) {
  if (!PedidoMarcado() || !cdsInformacoesNFDevolucao.Active() || cdsInformacoesNFDevolucao.IsEmpty()) return;
  const int Linha = cdsInformacoesNFDevolucao.RecNo();
  cdsInformacoesNFDevolucao.MarcaTodas(Marca, "CalcMarcado", "X", " ");
  cdsInformacoesNFDevolucao.SetRecNo(Linha);
}

// Unbounded, and on unmarked items too; only marked items are generated.
void TGeraNFSaidaInfNFDevolucao::AlteraQuantidade() {
  TKvClientDataSet& I = cdsInformacoesNFDevolucao;
  if (!I.Active() || I.IsEmpty()) return;
  const TDecimal Antes = I.FieldByName("CalcQtdeFaturar").AsBCD();
  long double Valor = Antes.ParaReal();
  if (!PedeValorNota(this, "Quantidade", FDecimaisQtde, 0, Valor)) return;
  const TDecimal Quantidade = TDecimal::DeReal(Valor, FDecimaisQtde);
  if (Quantidade == Antes) return;
  I.Edit();
  I.FieldByName("CalcQtdeFaturar").SetAsBCD(Quantidade);
  I.Post();
}

// One header row for every marked document: appended for the first, the
// following ones adding their values and overwriting the single ones.
void TGeraNFSaidaInfNFDevolucao::GravaCabecalho(bool Primeiro) {
  TKvClientDataSet& C = *DadosPedido;
  const auto P = [this](const char* Campo) -> const TField& { return cdsGeraNFInfDevolucao.FieldByName(Campo); };
  const auto Soma = [&C](const char* Campo, const TDecimal& Valor) {
    C.FieldByName(Campo).SetAsBCD(C.FieldByName(Campo).AsBCD() + Valor);
  };
  if (Primeiro)
    C.Append();
  else
    C.Edit();
  C.FieldByName("CalcFK_OpNotaFiscal").SetAsInteger(CampoConfiguracaoLoja("FK_OpNotaFiscalDevolucao").AsInteger());
  C.FieldByName("CalcFK_Entidades").SetAsInteger(P("FK_ENTIDADES").AsInteger());
  C.FieldByName("CalcFK_TipoCalculoIcms").SetAsInteger(CampoConfiguracaoLoja("FK_TipoCalculoIcmsDefault").AsInteger());
  C.FieldByName("CalcFK_TipoFrete").SetAsInteger(P("FK_TIPOFRETE").AsInteger());
  if (const int Tabela = LeTabelaPreco(); Tabela != 0) C.FieldByName("CalcFK_TabelaPreco").SetAsInteger(Tabela);
  C.FieldByName("CalcFaturaPorDesmembramento").SetAsString("N");
  if (!LojaInfDevolucao("SomaQuantidadeVolumes"))
    C.FieldByName("CalcTotalVolumes")
        .SetAsInteger(C.FieldByName("CalcTotalVolumes").AsInteger() + P("VOLUMES").AsInteger());
  Soma("CalcValorFrete", P("VALORFRETE").AsBCD());
  Soma("CalcValorSeguro", P("VALORSEGURO").AsBCD());
  Soma("CalcValorDespAcessoria", P("VALORDESPACESSORIA").AsBCD());
  C.FieldByName("CalcEspecie")
      .SetAsString(RegrasInfDevolucao::JuntaEspecie(C.FieldByName("CalcEspecie").AsString(), P("ESPECIE").AsString()));
  if (LojaInfDevolucao("RepassaMensagemPedidoNota"))
    C.FieldByName("CalcMensagem")
        .SetAsString(RegrasInfDevolucao::JuntaMensagem(C.FieldByName("CalcMensagem").AsString(), P("MENSAGEM").AsString()));
  if (P("FK_PEDIDOVENDA").AsInteger() != 0) {
    C.FieldByName("CalcSeuPedido").SetAsString(P("NUMEROPEDIDOCLIENTE").AsString());
    C.FieldByName("CalcNumeroPedido").SetAsInteger(P("CODIGO").AsInteger());
  }
  if (const int Transportadora = P("FK_ENTIDADESTRANSPORTADORA").AsInteger(); Transportadora != 0)
    C.FieldByName("CalcFK_EntidadeTransportadora").SetAsInteger(Transportadora);
  if (!LojaInfDevolucao("TotalizaPesoNF")) {
    Soma("CalcPesoBruto", P("PESOBRUTO").AsBCD());
    Soma("CalcPesoLiquido", P("PESOLIQUIDO").AsBCD());
  }
  C.Post();
}

void TGeraNFSaidaInfNFDevolucao::GravaItem() {
  TKvClientDataSet& W = *ItensPedido;
  const auto I = [this](const char* Campo) -> const TField& { return cdsInformacoesNFDevolucao.FieldByName(Campo); };
  const TDecimal Quantidade = I("CalcQtdeFaturar").AsBCD();
  W.Append();
  W.FieldByName("CalcFK_GradeProduto").SetAsInteger(I("FK_GRADEPRODUTO").AsInteger());
  W.FieldByName("CalcCodigoItem")
      .SetAsLargeInt(RegrasInfDevolucao::CodigoItem(cdsGeraNFInfDevolucao.FieldByName("CODIGO").AsString(),
                                                    I("CODIGOITEM").AsInteger()));
  W.FieldByName("CalcQuantidade").SetAsBCD(Quantidade);
  W.FieldByName("CalcFK_UnidadeMedida").SetAsInteger(I("FK_UNIDADEMEDIDA").AsInteger());
  W.FieldByName("CalcCodigoUnidade").SetAsString(I("CODIGOUNIDADE").AsString());
  W.FieldByName("CalcValorUnitario").SetAsBCD(I("VALORUNITARIO").AsBCD());
  W.FieldByName("CalcValorUnitarioBruto").SetAsBCD(I("VALORUNITARIO").AsBCD());
  for (const auto& [Destino, Origem] : {std::pair{"CalcCodigoProduto", "CODIGOPRODUTOSISTEMA"},
                                        {"CalcCodigoProdutoCliente", "CODIGOPRODUTOCLIENTE"},
                                        {"CalcDescricaoProduto", "DESCRICAOPRODUTO"},
                                        {"CalcClassificacaoFiscalIpi", "NCM"},
                                        {"CalcFK_SituacaoTributariaIcms", "FK_SITUACAOTRIBUTARIAICMS"},
                                        {"CalcFK_SituacaoTributariaIpi", "FK_SITUACAOTRIBUTARIAIPI"},
                                        {"CalcFK_SituacaoTributariaPis", "FK_SITUACAOTRIBUTARIAPIS"},
                                        {"CalcFK_SituacaoTributariaCofins", "FK_SITUACAOTRIBUTARIACOFINS"},
                                        {"CalcFK_SituacaoTributariaSimpl", "FK_SITUACAOTRIBUTARIASIMPLES"},
                                        {"CalcFK_NaturezaFiscal", "FK_NATUREZAFISCAL"},
                                        {"CalcFK_TipoProduto", "FK_TIPOPRODUTO"},
                                        {"CalcFK_OrigemMercadoria", "FK_ORIGEMMERCADORIA"},
                                        {"CalcFK_EnquadramentoIpi", "FK_ENQUADRAMENTOIPI"},
                                        {"CalcFK_TipoCalculoPisCofins", "FK_TIPOCALCULOPISCOFINS"},
                                        {"CalcFK_MensagemProduto", "FK_MENSAGEMPRODUTO"},
                                        {"CalcReferenciaMensagemProduto", "REFERENCIAMENSAGEMPRODUTO"},
                                        {"CalcFK_MensagemNatureza", "FK_MENSAGEMNATUREZA"},
                                        {"CalcFK_TipoMensagemNatureza", "FK_TIPOMENSAGEMNATUREZA"},
                                        {"CalcLancaMatPrimaBenef", "LANCAMATPRIMABENEF"},
                                        {"CalcGeraFinanceiro", "GERAFINANCEIRO"},
                                        {"CalcFaturamento", "FATURAMENTO"},
                                        {"CalcDestacaDadosFCINF", "DESTACADADOSFCINF"}})
    W.FieldByName(Destino).SetValue(I(Origem).Value());
  for (const char* Campo :
       {"CalcControlaLoteProduto", "CalcControlaNumeroSerie", "CalcTributadoInss", "CalcCalculaSTPorCargaMedia"})
    W.FieldByName(Campo).SetAsString("N");
  // Whatever the fiscal nature says.
  W.FieldByName("CalcIncorporaNoTotal").SetAsString("S");
  W.FieldByName("CalcNumeroPedidoCliente")
      .SetAsString(DadosGeracaoPedido::NumeroPedidoClienteDoItem(
          cdsGeraNFInfDevolucao.FieldByName("NUMEROPEDIDOCLIENTE").AsString()));
  W.Post();
  if (!LojaInfDevolucao("SomaQuantidadeVolumes")) return;
  TKvClientDataSet& C = *DadosPedido;
  C.Edit();
  C.FieldByName("CalcTotalVolumes")
      .SetAsInteger(C.FieldByName("CalcTotalVolumes").AsInteger() + DadosGeracaoPedido::VolumesDaQuantidade(Quantidade));
  C.Post();
}

void TGeraNFSaidaInfNFDevolucao::Confirma() {
  if (!cdsGeraNFInfDevolucao.Active() || !DadosPedido || !ItensPedido) return;
  DadosPedido->ApagaTodos();
  ItensPedido->ApagaTodos();
  bool Primeiro = true, ComItem = false;
  TKvClientDataSet& D = cdsGeraNFInfDevolucao;
  TKvClientDataSet& I = cdsInformacoesNFDevolucao;
  const int Linha = D.RecNo();
  for (D.First(); !D.Eof(); D.Next()) {
    if (!PedidoMarcado()) continue;
    GravaCabecalho(Primeiro);
    Primeiro = false;
    for (I.First(); !I.Eof(); I.Next())
      if (ItemMarcado()) {
        GravaItem();
        ComItem = true;
      }
  }
  D.SetRecNo(Linha);
  if (!ComItem || !AbreConfirmaDadosNota(this, *DadosPedido)) return;
  HabilitaPaineis(true);
  FConfirmado = true;
  SetModalResult(mrOk);
}

void TGeraNFSaidaInfNFDevolucao::Cancela() {
  HabilitaPaineis(true);
  cdsGeraNFInfDevolucao.Close();
  dynamic_cast<TWinControl&>(*FindComponent("RGOrigem")).SetFocus();
}

void TGeraNFSaidaInfNFDevolucao::Tecla(uint16_t& Key, TShiftState Shift) {
  if (Key == TeclaEscInfDevolucao) {
    Key = 0;
    if (PGeracao->Enabled())
      Cancela();
    else
      SetModalResult(mrCancel);
    return;
  }
  if (Shift != TShiftState{} || ActiveControl() != DBGItens) return;
  if (Key == TeclaEspacoInfDevolucao)
    MarcaItem(!ItemMarcado());
  else if (Key == Teclas::VK_ADD)
    MarcaTodosItens(true);
  else if (Key == Teclas::VK_SUBTRACT)
    MarcaTodosItens(false);
  else if (Key == TeclaEnterInfDevolucao)
    AlteraQuantidade();
  else
    return;
  Key = 0;
}

bool AbreGeraNFSaidaInfNFDevolucao(TComponent* Dono, bool& AgrupaProdutos, TKvClientDataSet& DadosPedido,
                                   TKvClientDataSet& ItensPedido) {
  TGeraNFSaidaInfNFDevolucao Tela(Dono);
  if (!Tela.Abre(0)) return false;
  if (CampoConfiguracaoLoja("FK_OpNotaFiscalDevolucao").AsInteger() == 0) {
    Mensagem("Natureza Fiscal para devolução não definido.", 1);
    return false;
  }
  Tela.DadosPedido = &DadosPedido;
  Tela.ItensPedido = &ItensPedido;
  Tela.ShowModal();
  AgrupaProdutos = Tela.CBAgrupaProdutos->Checked();
  return Tela.Confirmado();
}

// GCC 12 at -O3 takes a string of the table's static initialisation for uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
extern const DefinicaoTela GeraNFSaidaInfNFDevolucao{
    .Classe = "TGeraNFSaidaInfNFDevolucao",
    .Caption = "Gera NF de Saída pelas Informações para Nota Fiscal de Devolução",
    .Rotina = "AbreGeraNFSaidaInfNFDevolucao",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {CampoInfDevolucao(CamposTela::Opcoes("Origem", "Origem",
                                                    {{"Orçamento", "O"}, {"Pedido de Venda", "P"}}),
                                 "RGOrigem"),
               CampoInfDevolucao(CamposTela::Lookup("FK_Orcamento", "Orçamento", "OrcamentosSituacao"),
                                 "DBLCBOrcamento"),
               CampoInfDevolucao(CamposTela::Lookup("FK_PedidoVenda", "Pedido ", "PedidosVendaTotal", false, true),
                                 "DBLCBPedidoVenda"),
               CampoInfDevolucao(CamposTela::Lookup("FK_Entidades", "Cliente", "Clientes"), "DBLCBEntidade")},
    .Botoes = {{"BtnSair", "&Sair"}},
    .Eventos = {{"TGeraNFSaidaInfNFDevolucao", "OnShow",
                 [](TTelaGenerica& Tela) { dynamic_cast<TGeraNFSaidaInfNFDevolucao&>(Tela).Mostra(); }}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TGeraNFSaidaInfNFDevolucao(Dono); },
    // Over work data of its own; answers 1 when confirmed.
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          TKvClientDataSet Pedido, Itens;
          DadosGeracaoPedido::Define(Pedido, DadosGeracaoPedido::TDado::Pedido);
          DadosGeracaoPedido::Define(Itens, DadosGeracaoPedido::TDado::Itens);
          Pedido.CreateDataSet();
          Itens.CreateDataSet();
          bool Agrupa = false;
          return AbreGeraNFSaidaInfNFDevolucao(Dono, Agrupa, Pedido, Itens) ? 1 : 0;
        },
};
#pragma GCC diagnostic pop
