// An incoming invoice typed against a purchase order over a real server on
// 127.0.0.1: header, two items with their taxes and the NF-e key by keys and
// clicks, saved through the toolbar; read back through the server equal to
// what was typed, the order partly invoiced (6); a second invoice receiving
// the rest invoices it (5), and deleting that one returns it to 6.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadNotaFiscalEntrada.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEntradaTcp = TDriverSemJanela;
using TTextosEntradaTcp = std::vector<std::string>;

// The company in SP; supplier 10 in MG with CNPJ 11.222.333/0001-81; the
// rates MG-SP 12 % and SP 18 %; operation 20 with ST and its interstate
// natures; product A1 (CST 10, 40 % margin, IPI 10 %, last price 100,00) and
// B1 (CST 00); purchase order 1 of 10 A1 and 5 B1.
const std::vector<std::string> CadastroEntradaTcp{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
    "update CONFIGURACAOLOJA set NOTAENTRADASEMPEDIDO = 'S', CASASDECIMAISQTDEENTRADA = 3,"
    " CASASDECIMAISVALORES = 2 where FK_EMPRESAS = 1",
    "update EMPRESAS set TIPOEMPRESA = 'C', FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL, CNPJ)"
    " values (10, 10, 'ACO MINEIRO', 'S', 1, 1, 'N', '11.222.333/0001-81')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO) values (1, 10, 2, 31,"
    " 'RUA A')",
    "insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA) values (1, 31, 35, 12)",
    "insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA) values (2, 35, 35, 18)",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
    " values (1, 1, '2102', 'COMPRA', 'S', 'N')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
    " values (2, 1, '2403', 'COMPRA ST', 'S', 'N')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
    " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR, CALCULAICMSSUBSTTRIB, FK_NATUREZAINTERESTADUAL,"
    " FK_NATUREZAINTERESTADUALSTRIB) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 'F', 'S', 1, 2)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
    " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, FK_SITUACAOTRIBUTARIAICMS, MARGEMSUBSTRIBUTARIA, ALIQUOTAICMS,"
    " FK_SITUACAOTRIBUTARIAIPI, ALIQUOTAIPI) values (1, 1, 'A1', 'BATERIA', 1, 1, 1, 'S', 2, 40, 18, 1, 10)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (1, 1, 'A1', 'BATERIA 60AH', 'S')",
    "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, PRECOULTIMACOMPRA) values (1, 10, 1, 100)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
    " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS)"
    " values (2, 1, 'B1', 'CABO', 1, 1, 1, 'S', 1, 18)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (2, 2, 'B1', 'CABO 2M', 'S')",
    "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 10, 701, 1)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (11, 1, 1, 1, 10)",
    "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (12, 1, 2, 2, 5)"};

struct TItemDigitado {
  const char *Produto, *Quantidade, *ValorBruto;
  int ItemPedido;
};

class NotaEntradaPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroEntradaTcp);
    RecarregaConfiguracaoLoja();
  }
  std::vector<std::string> Desde(size_t Antes) {
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  std::vector<std::string> Clique(TTelaGenerica& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    auto* C = DriverEntradaTcp::Procura<TControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (C) DriverEntradaTcp::Clica(*C);
    return Desde(Antes);
  }
  std::vector<std::string> Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverEntradaTcp::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverEntradaTcp::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverEntradaTcp::Digita(Texto);
    DriverEntradaTcp::Pressiona(Teclas::VK_TAB);
    return Desde(Antes);
  }
  static void MostraAba(TTelaGenerica& Tela, const char* Aba) {
    auto* Pagina = DriverEntradaTcp::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The form opened by its routine on the invoice (0: none).
  void NaNotaTcp(int Pk, const std::function<void(TCadNotaFiscalEntrada&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalEntrada&>(F));
      F.Close();
    });
    AbreCadNotaFiscalEntrada(nullptr, Pk);
    EXPECT_TRUE(Abriu);
  }
  // A new invoice of supplier 10 typed and saved with its items; the order's
  // deliveries and link are the rows the generation from the order leaves.
  void NovaNota(const char* Numero, const char* Chave, const std::vector<TItemDigitado>& Itens) {
    NaNotaTcp(0, [&](TCadNotaFiscalEntrada& Tela) {
      ASSERT_EQ(Clique(Tela, "BtnInclue"), TTextosEntradaTcp{});
      for (const auto& [Controle, Texto] :
           std::vector<std::pair<const char*, const char*>>{{"DBEDCodigoNota", Numero},
                                                            {"DBEDSerieNota", "1"},
                                                            {"DBEDModeloNota", "55"},
                                                            {"DBEDDataEmissao", "10032026"},
                                                            {"DBEDDataLancamento", "11032026"},
                                                            {"DbLCBOpNotaFiscal", "20"},
                                                            {"DbLCBFornecedores", "10"}})
        EXPECT_EQ(Digita(Tela, Controle, Texto), TTextosEntradaTcp{}) << Controle;
      for (const TItemDigitado& Item : Itens) {
        SCOPED_TRACE(Item.Produto);
        ASSERT_EQ(Clique(Tela, "BtnInclueItensNota"), TTextosEntradaTcp{});
        EXPECT_EQ(Digita(Tela, "DbLCBCodProduto", Item.Produto), TTextosEntradaTcp{});
        EXPECT_EQ(Digita(Tela, "DbENQuantidadeItem", Item.Quantidade), TTextosEntradaTcp{});
        if (*Item.ValorBruto) {
          EXPECT_EQ(Digita(Tela, "DbENValorUnitarioBruto", Item.ValorBruto), TTextosEntradaTcp{});
        }
        EXPECT_EQ(Clique(Tela, "BtnGravaItensNota"), TTextosEntradaTcp{});
      }
      TKvClientDataSet& I = Tela.cdsItensNota();
      if (I.State() == TDataSetState::dsInsert) {
        Roteiro.Responde("Sim");
        Clique(Tela, "BtnCancelaItensNota");
      }
      ASSERT_EQ(I.RecordCount(), static_cast<int>(Itens.size()));
      for (const TItemDigitado& Item : Itens) {
        ASSERT_TRUE(I.Locate("CODIGOPRODUTO", {TValor::Texto(Item.Produto)}, 0));
        TKvClientDataSet& Entrega = Tela.cdsEntregaPedido;
        Entrega.Append();
        Entrega.FieldByName("FK_ITENSNOTAENTRADA").SetAsInteger(I.FieldByName("PK").AsInteger());
        Entrega.FieldByName("FK_ITENSPEDIDOCOMPRA").SetAsInteger(Item.ItemPedido);
        Entrega.FieldByName("FK_PEDIDOCOMPRA").SetAsInteger(1);
        Entrega.FieldByName("QUANTIDADEENTREGUE").SetAsString(Item.Quantidade);
        Entrega.Post();
      }
      TKvClientDataSet& Vinculo = Tela.cdsNotasPedidoCompra;
      Vinculo.Append();
      Vinculo.FieldByName("FK_NOTAFISCALENTRADA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
      Vinculo.FieldByName("FK_PEDIDOCOMPRA").SetAsInteger(1);
      Vinculo.Post();
      MostraAba(Tela, "TSDadosNFe");
      EXPECT_EQ(Digita(Tela, "DBEDChaveNFe", Chave), TTextosEntradaTcp{});
      EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosEntradaTcp{});
      EXPECT_EQ(Sessao.Valor(std::string("select count(*) from NOTAFISCALENTRADA where CODIGONOTA = ") + Numero), "1");
      // Saved, the toolbar starts the next invoice.
      if (Tela.DataSet().EmEdicao()) {
        Roteiro.Responde("Sim");
        Clique(Tela, "BtnCancela");
      }
    });
  }
  std::string Situacao() { return Sessao.Valor("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 1"); }
  int PkDaNota(const char* Numero) {
    return std::stoi(Sessao.Valor(std::string("select PK from NOTAFISCALENTRADA where CODIGONOTA = ") + Numero));
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// A1: 6 x 100,00 = 600,00, IPI 10 % 60,00, ICMS 12 % 72,00, ST base
// (600 + 60) x 1.4 = 924,00, ST 18 % 166,32 - 72 = 94,32; B1: 5 x 20,00 =
// 100,00, ICMS 12 % 12,00, no IPI or ST.
TEST_F(NotaEntradaPeloServidor, NotaDoPedidoDigitadaGravadaELidaDeVolta) {
  ASSERT_TRUE(Sessao.PorTcp());
  NovaNota("950", "31260311222333000181550010000009501123456783", {{"A1", "6", "", 11}, {"B1", "5", "20", 12}});
  EXPECT_EQ(Situacao(), "6");
  NaNotaTcp(PkDaNota("950"), [&](TCadNotaFiscalEntrada& Tela) {
    TKvClientDataSet& N = Tela.DataSet();
    EXPECT_EQ(N.FieldByName("CODIGONOTA").AsString() + "|" + N.FieldByName("SERIENOTA").AsString() + "|" +
                  N.FieldByName("MODELONOTAFISCAL").AsString() + "|" + N.FieldByName("FK_ENTIDADES").AsString() + "|" +
                  N.FieldByName("FK_OPNOTAFISCAL").AsString() + "|" + N.FieldByName("DATAEMISSAO").AsString() + "|" +
                  N.FieldByName("PEDIDOSCOMPRA").AsString(),
              "950|1    |55|10|20|10/03/2026|Pedidos: 701");
    std::string Chave;
    for (char C : N.FieldByName("CHAVENFE").AsString())
      if (C >= '0' && C <= '9') Chave += C;
    EXPECT_EQ(Chave, "31260311222333000181550010000009501123456783");
    std::vector<std::string> Itens;
    TKvClientDataSet& I = Tela.cdsItensNota();
    for (I.First(); !I.Eof(); I.Next()) {
      std::string Linha;
      for (const char* Campo :
           {"CODITEM", "CODIGOPRODUTO", "QUANTIDADEITEM", "VALORUNITARIO", "VALORTOTAL", "FK_NATUREZAFISCAL",
            "VALORIPI", "VALORICMS", "BASEICMSSUBSTTRIB", "VALORICMSSUBSTTRIB", "QTDEPEDIDO"})
        Linha += I.FieldByName(Campo).AsString() + "|";
      Itens.push_back(Linha);
    }
    EXPECT_EQ(Itens, (std::vector<std::string>{"1|A1|6|100|600|2|60|72|924|94,32|6|", "2|B1|5|20|100|1|0|12|0|0|5|"}));
    EXPECT_EQ(Tela.cdsNotasPedidoCompra.RecordCount(), 1);
    EXPECT_EQ(Tela.cdsNotasPedidoCompra.FieldByName("FK_PEDIDOCOMPRA").AsString(), "1");
  });

  NovaNota("951", "31260311222333000181550010000009511123456780", {{"A1", "4", "", 11}});
  EXPECT_EQ(Situacao(), "5");
  NaNotaTcp(PkDaNota("951"), [&](TCadNotaFiscalEntrada& Tela) {
    Roteiro.Responde("Sim");
    EXPECT_EQ(Clique(Tela, "BtnExclue"), TTextosEntradaTcp{"Confirma Exclusão"});
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALENTRADA where CODIGONOTA = 951"), "0");
  EXPECT_EQ(Situacao(), "6");
}
