#include "forms/vendas/ImportaPedVendaExterno.h"

#include <string>
#include <variant>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Lookups.h"
#include "forms/vendas/LeituraVendaExterna.h"
#include "platform/base/Erros.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TImportaPedVendaExterno, TForm, )

namespace {

// The company's sales operations of normal issue.
constexpr const char* SqlOperacoesPedido =
    "select OPNOTAFISCAL.PK, OPNOTAFISCAL.CODIGOOPNOTA, OPNOTAFISCAL.DESCRICAO\n"
    "from OPNOTAFISCAL\n"
    "where ClausulaLookup and OPNOTAFISCAL.TIPO = 'S' and OPNOTAFISCAL.FK_FINALIDADEEMISSAONF = 1\n"
    "  and (OPNOTAFISCAL.FK_EMPRESAS = :FK_EMPRESAS or OPNOTAFISCAL.FK_GRUPOEMPRESAS = :FK_GRUPOEMPRESAS)";

TButton* BotaoImportacao(TComponent* Dono, const std::string& Nome, const std::string& Caption) {
  auto* B = new TButton(Dono);
  B->SetName(Nome);
  B->SetCaption(Caption);
  return B;
}

TLabel* RotuloImportacao(TComponent* Dono, const std::string& Nome) {
  auto* L = new TLabel(Dono);
  L->SetName(Nome);
  return L;
}

}  // namespace

TImportaPedVendaExterno::TImportaPedVendaExterno(TComponent* AOwner) : TForm(AOwner) {
  SetName("ImportaPedVendaExterno");
  SetCaption("Importa Pedido de Venda Externo");
  SetKeyPreview(true);
  CriaSelecao();
  CriaDados();
  SetClientWidth(1000);
  SetClientHeight(PnlSelecao->Height() + PnlDados->Height());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    if (PnlDados->Enabled()) Cancela();
    else Close();
  };
  Estado(false);
}

TImportaPedVendaExterno::~TImportaPedVendaExterno() {
  DBGItensPedido->SetDataSource(nullptr);
  DBGParcelas->SetDataSource(nullptr);
  dsItensPedido.SetDataSet(nullptr);
  dsParcelas.SetDataSet(nullptr);
}

void TImportaPedVendaExterno::CriaSelecao() {
  PnlSelecao = new TPanel(this);
  PnlSelecao->SetName("PnlSelecao");
  PnlSelecao->SetParent(this);
  TDisposicao D(*PnlSelecao, 100);
  ECArquivo = new TKvEditChar(this);
  ECArquivo->SetName("ECArquivo");
  ECArquivo->Kovra()->SetObrigatorio(true);
  D.Campo("Arquivo", *ECArquivo, 560);
  BtnArquivo = BotaoImportacao(this, "BtnArquivo", "...");
  BtnArquivo->OnClick = [this](TComponent*) {
    TOpenDialog Dialogo(this);
    Dialogo.Filter = "Arquivo Texto|*.TXT|Todos os Arquivos|*.*";
    if (Dialogo.Execute()) ECArquivo->SetText(Dialogo.FileName);
  };
  D.Campo("", *BtnArquivo, 30);
  D.Linha();
  DbLCBOpNotaFiscal = CriaCaixaSelecao(this, "DbLCBOpNotaFiscal", "OPNOTAFISCAL;", SqlOperacoesPedido, "CODIGOOPNOTA",
                                       "CODIGOOPNOTA;DESCRICAO;", "Código;Descrição;");
  DbLCBOpNotaFiscal->KeyFieldAssociado = "DESCRICAO";
  DbLCBOpNotaFiscal->OnBeforeAtivaSelect = [this](TComponent*) {
    KvAmbiente().AtribuiParamEmpresa(DbLCBOpNotaFiscal->Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS");
  };
  D.Campo("Tipo de Pedido", *DbLCBOpNotaFiscal, 100);
  D.Linha();
  BtnConfirma = BotaoImportacao(this, "BtnConfirma", "Confirma");
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnSair = BotaoImportacao(this, "BtnSair", "Sair");
  BtnSair->OnClick = [this](TComponent*) { Close(); };
  D.Campo("", *BtnConfirma, 90);
  D.Campo("", *BtnSair, 90);
  PnlSelecao->SetBounds(0, 0, 1000, D.Altura());
}

void TImportaPedVendaExterno::CriaDados() {
  PnlDados = new TPanel(this);
  PnlDados->SetName("PnlDados");
  PnlDados->SetParent(this);
  TDisposicao D(*PnlDados, 100);
  LbCliente = RotuloImportacao(this, "LbCliente");
  D.Campo("", *LbCliente, 900);
  D.Linha();
  DBLCBCodProduto = CriaLookup(this, "DBLCBCodProduto", "GradeProdutosPedido", dsItensPedido, "FK_GRADEPRODUTOS");
  DBLCBCodProduto->ListFieldAcesso = "GRADEPRODUTO.CODIGOBARRA;";
  DBLCBCodProduto->OnBeforeAtivaSelect = [this](TComponent*) {
    TParams& P = DBLCBCodProduto->Params;
    if (TParam* Marca = P.FindParam("iFK_Marcas")) Marca->Value = TValor::Inteiro32(0);
    if (TParam* Operacao = P.FindParam("FK_OPNOTAFISCAL"))
      Operacao->Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBOpNotaFiscal));
  };
  DBLCBCodProduto->OnExit = [this](TComponent*) {
    TKvClientDataSet& Itens = Pedido.cdsItensPedidoVenda;
    if (!Itens.Active() || !Itens.EmEdicao()) return;
    if (DBLCBCodProduto->Dados().Active() && Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0)
      Itens.FieldByName("CODIGOPRODUTO").SetValue(DBLCBCodProduto->Dados().FieldByName("CODIGOPRODUTO").Value());
    Pedido.ProdutoAlterado();
    MostraResumo();
  };
  D.Campo("Produto", *DBLCBCodProduto, 200);
  D.Linha();
  DBGItensPedido = new TKvDbGrid(this);
  DBGItensPedido->SetName("DBGItensPedido");
  DBGItensPedido->SetHeight(260);
  DBGItensPedido->SetDataSource(&dsItensPedido);
  for (const auto& [Campo, Titulo] : {std::pair{"CODIGOITEM", "Item"}, std::pair{"CODIGOPRODUTO", "Produto"},
                                      std::pair{"DESCRICAOPRODUTO", "Descrição"}, std::pair{"QUANTIDADE", "Quantidade"},
                                      std::pair{"VALORUNITARIO", "Valor Unitário"}, std::pair{"VALORTOTAL", "Total"},
                                      std::pair{"VALORIPI", "IPI"}, std::pair{"VALORICMS", "ICMS"},
                                      std::pair{"VALORICMSSUBSTTRIB", "ICMS ST"}})
    DBGItensPedido->AdicionaColuna(Campo)->Title = Titulo;
  DBGItensPedido->OnRiscaLinha = [this](TComponent*, bool& Risca) {
    TKvClientDataSet& Itens = Pedido.cdsItensPedidoVenda;
    Risca = Itens.Active() && !Itens.IsEmpty() && Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0;
  };
  D.Campo("", *DBGItensPedido, 980);
  D.Linha();
  DBGParcelas = new TKvDbGrid(this);
  DBGParcelas->SetName("DBGParcelas");
  DBGParcelas->SetHeight(120);
  DBGParcelas->SetDataSource(&dsParcelas);
  for (const auto& [Campo, Titulo] : {std::pair{"NUMEROPARCELA", "Parcela"}, std::pair{"QTDEDIASPARCELA", "Dias"},
                                      std::pair{"DATAVENCIMENTO", "Vencimento"}, std::pair{"VALOR", "Valor"}})
    DBGParcelas->AdicionaColuna(Campo)->Title = Titulo;
  D.Campo("", *DBGParcelas, 420);
  LbTotais = RotuloImportacao(this, "LbTotais");
  D.Campo("", *LbTotais, 400);
  D.Linha();
  BtnGrava = BotaoImportacao(this, "BtnGrava", "Grava");
  BtnGrava->OnClick = [this](TComponent*) {
    if (Grava() != 0) SetModalResult(mrOk);
  };
  BtnCancela = BotaoImportacao(this, "BtnCancela", "C&ancela");
  BtnCancela->OnClick = [this](TComponent*) { Cancela(); };
  D.Campo("", *BtnGrava, 90);
  D.Campo("", *BtnCancela, 90);
  PnlDados->SetBounds(0, PnlSelecao->Height(), 1000, D.Altura());
}

void TImportaPedVendaExterno::Estado(bool Dados) {
  PnlSelecao->SetEnabled(!Dados);
  PnlDados->SetEnabled(Dados);
  if (!Dados) {
    RecarregaConfiguracaoLoja();
    DbLCBOpNotaFiscal->AtribuiValorChave(TValor::Inteiro32(CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger()));
  }
}

void TImportaPedVendaExterno::MostraResumo() {
  TKvClientDataSet& E = Cliente.cdsEntidades;
  LbCliente->SetCaption(E.FieldByName("NOME").AsString() + " - " +
                        (E.FieldByName("PESSOAJURIDICA").AsString() == "S" ? E.FieldByName("CNPJ").AsString()
                                                                            : E.FieldByName("CPF").AsString()));
  TKvClientDataSet& P = Pedido.cdsPedidoVenda;
  LbTotais->SetCaption("Total Bruto: " + P.FieldByName("TOTALBRUTO").AsString() +
                       "   Total Líquido: " + P.FieldByName("TOTALLIQUIDO").AsString());
}

bool TImportaPedVendaExterno::Confirma() {
  if (!ValidaCamposObrigatorios(*PnlSelecao)) return false;
  const auto Lido = LeArquivoVendaExterna(Utf8::Apara(ECArquivo->Text()), VendaExterna::TDocumento::Pedido);
  if (const auto* Recusa = std::get_if<std::string>(&Lido)) {
    Mensagem(*Recusa, 1);
    return false;
  }
  const auto& Arquivo = std::get<VendaExterna::TArquivoVendaExterna>(Lido);
  if (auto Duplicado = Pedido.Abre(Arquivo)) {
    Mensagem(*Duplicado, 1);
    Cancela();
    return false;
  }
  try {
    Cliente.Le(Arquivo.Cliente, Arquivo.Vendedor);
    Pedido.Le(Arquivo, ChaveEscolhida(*DbLCBOpNotaFiscal), [this](const std::string& Texto) {
      DBLCBCodProduto->AtribuiTextoELocaliza(Utf8::Apara(Texto));
      TKvClientDataSet& Itens = Pedido.cdsItensPedidoVenda;
      if (Itens.FieldByName("FK_GRADEPRODUTOS").AsInteger() != 0)
        Itens.FieldByName("CODIGOPRODUTO").SetValue(DBLCBCodProduto->Dados().FieldByName("CODIGOPRODUTO").Value());
    });
  } catch (const EVEZuException& E) {
    Mensagem(E.what(), 1);
    Cancela();
    return false;
  }
  MostraResumo();
  Estado(true);
  return true;
}

int TImportaPedVendaExterno::Grava() {
  if (auto Recusa = Pedido.RecusaGravacao()) {
    Mensagem(*Recusa, 1);
    return 0;
  }
  const int Chave = Pedido.cdsPedidoVenda.Pk();
  if (!Pedido.Grava()) return 0;
  PedidoGravado = Chave;
  Cancela();
  return Chave;
}

void TImportaPedVendaExterno::Cancela() {
  Pedido.Fecha();
  Cliente.Fecha();
  LbCliente->SetCaption("");
  LbTotais->SetCaption("");
  Estado(false);
}

int AbreImportaPedVendaExterno(TComponent* Dono) {
  std::unique_ptr<TImportaPedVendaExterno> Form(new TImportaPedVendaExterno(Dono));
  ExibeModal(*Form);
  return Form->PedidoGravado;
}
