// A purchase order typed over a real server on 127.0.0.1: header, two items
// with their taxes, the delivery date and a payment plan of three
// installments by keys and clicks, saved through the toolbar and read back
// from the database.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/compras/MudaStatusPedidoCompra.h"
#include "forms/compras/SelDuplicaPedidoCompra.h"
#include "forms/comum/Lookups.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPedidoTcp = TDriverSemJanela;
using TTextosPedidoTcp = std::vector<std::string>;

// The company in SP, its orders numbered automatically; supplier 10 in MG (condition 60 of three installments);
// the rates MG-SP 12 % and SP 18 %; operation 21 with ICMS, ST and IPI that
// defines the plan on the order; product A1 (CST 10, 40 % margin, IPI 10 %,
// last price 100,00) and B1 (CST 00).
const std::vector<std::string> CadastroPedidoTcp{
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
    "update CONFIGURACAOLOJA set CASASDECIMAISQTDEENTRADA = 3, CASASDECIMAISVALORES = 2 where FK_EMPRESAS = 1",
    "update EMPRESAS set TIPOEMPRESA = 'C', FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
    "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
    " select next value for G_PARAMETRONUMERACAO, 1, PK, 'S', 1 from TIPOCADASTRO where DESCRICAO = 'PEDIDO COMPRA'",
    "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSPAGAR,"
    " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 1, 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL, CNPJ,"
    " FK_CONDICAOPAGAMENTO) values (10, 10, 'ACO MINEIRO', 'S', 1, 1, 'N', '11.222.333/0001-81', 60)",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO) values (1, 10, 2, 31,"
    " 'RUA A')",
    "insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA) values (1, 31, 35, 12)",
    "insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA) values (2, 35, 35, 18)",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
    " values (1, 1, '2102', 'COMPRA', 'S', 'S')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
    " values (2, 1, '2403', 'COMPRA ST', 'S', 'S')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
    " GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO, SOLICITACLIENTEFORNECEDOR, CALCULAICMS, CALCULAIPI,"
    " CALCULAICMSSUBSTTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB)"
    " values (21, 21, 'COMPRA A PRAZO', 'E', 1, 1, 'S', 'S', 'F', 'S', 'S', 'S', 1, 2)",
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
    " values (2, 2, 'B1', 'CABO 2M', 'S')"};

class PedidoCompraPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroPedidoTcp);
    RecarregaConfiguracaoLoja();
  }
  TTextosPedidoTcp Desde(size_t Antes) {
    const TTextosPedidoTcp Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  TTextosPedidoTcp Clique(TCustomForm& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    auto* C = DriverPedidoTcp::Procura<TControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (C) DriverPedidoTcp::Clica(*C);
    return Desde(Antes);
  }
  TTextosPedidoTcp Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverPedidoTcp::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverPedidoTcp::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverPedidoTcp::Digita(Texto);
    DriverPedidoTcp::Pressiona(Teclas::VK_TAB);
    return Desde(Antes);
  }
  static void MostraAba(TTelaGenerica& Tela, const char* Aba) {
    auto* Pagina = DriverPedidoTcp::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  std::string Le(const std::string& Sql) { return Sessao.Valor(Sql); }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// A1: 6 x 100,00 = 600,00, IPI 10 % 60,00, ICMS 12 % 72,00, ST base
// (600 + 60) x 1.4 = 924,00, ST 18 % 166,32 - 72 = 94,32; B1: 5 x 20,00 =
// 100,00, ICMS 12 % 12,00. The order: 700,00 + 60,00 + 94,32 = 854,32 in
// three installments of the supplier's condition.
TEST_F(PedidoCompraPeloServidor, PedidoDigitadoGravadoELidoDeVolta) {
  ASSERT_TRUE(Sessao.PorTcp());
  const TDateTime Entrega = Date() + 10;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoCompra&>(F);
    ASSERT_EQ(Clique(Tela, "BtnInclue"), TTextosPedidoTcp{});
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "21"), TTextosPedidoTcp{});
    EXPECT_EQ(Digita(Tela, "DbLCBFornecedor", "10"), TTextosPedidoTcp{});
    EXPECT_EQ(Digita(Tela, "DBEDDataEntrega", FormatDateTime("ddmmyyyy", Entrega)), TTextosPedidoTcp{});
    MostraAba(Tela, "TabItens");
    for (const auto& [Produto, Quantidade, Preco] :
         std::vector<std::tuple<const char*, const char*, const char*>>{{"A1", "6", ""}, {"B1", "5", "20,00"}}) {
      SCOPED_TRACE(Produto);
      ASSERT_EQ(Clique(Tela, "BtnInclueItensPedido"), TTextosPedidoTcp{});
      EXPECT_EQ(Digita(Tela, "DbLCBProduto", Produto), TTextosPedidoTcp{});
      EXPECT_EQ(Digita(Tela, "DBEDQuantidade", Quantidade), TTextosPedidoTcp{});
      if (*Preco) {
        EXPECT_EQ(Digita(Tela, "DBEDValorUnitarioBruto", Preco), TTextosPedidoTcp{});
      }
      EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), TTextosPedidoTcp{});
    }
    if (Tela.cdsItensPedidoCompra().State() == TDataSetState::dsInsert) Clique(Tela, "BtnCancelaItensPedido");
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALLIQUIDO").AsBCD(), TDecimal(85432, 2));
    EXPECT_EQ(Tela.cdsDefParcelasPedido().RecordCount(), 3);
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoTcp{});
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
    F.Close();
  });
  AbreCadPedidoCompra(nullptr, 0);
  const std::string Pk = Le("select max(PK) from PEDIDOCOMPRA where FK_EMPRESAS = 1");
  EXPECT_EQ(Le("select TOTALBRUTO || '|' || TOTALIPI || '|' || TOTALICMS || '|' || BASEICMSSUBSTTRIB || '|' ||"
               " VALORICMSSUBSTTRIB || '|' || TOTALLIQUIDO || '|' || FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = " +
               Pk),
            "700.00|60.00|84.00|924.00|94.32|854.32|1");
  EXPECT_EQ(Le("select list(L, ';') from (select I.CODIGOITEM || ':' || I.VALORTOTAL || ':' || I.VALORIPI || ':' ||"
               " I.VALORICMS || ':' || I.VALORICMSSUBSTTRIB || ':' || I.FK_NATUREZAFISCAL as L from ITENSPEDIDOCOMPRA I"
               " where I.FK_PEDIDOCOMPRA = " + Pk + " order by I.CODIGOITEM)"),
            "1:600.00:60.00:72.00:94.32:2;2:100.00:0.00:12.00:0.00:1");
  // One delivery row per item on the delivery date; three installments of the whole.
  EXPECT_EQ(Le("select count(*) || '|' || sum(E.QUANTIDADEPREVISTA) || '|' || iif(min(E.DATAPREVISTA) = current_date + 10,"
               " 'S', 'N') from ENTREGAPEDIDOCOMPRA E join ITENSPEDIDOCOMPRA I on I.PK = E.FK_ITENSPEDIDOCOMPRA"
               " where I.FK_PEDIDOCOMPRA = " + Pk),
            "2|11.000000|S");
  EXPECT_EQ(Le("select count(*) || '|' || sum(P.VALOR) from DEFINICAOPARCELASPEDIDO P join DEFINICAOTITULOPEDIDO T"
               " on T.PK = P.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOCOMPRA = " + Pk),
            "3|854.32");
}

// The order typed with three items is approved in "Muda a Situação do
// Pedido" of "Outras Opções" and copied by "Duplica Pedido" of "Gera
// Pedido", both dialogs taking the order from the form: the copy is open,
// numbered anew, with the same items and their delivery rows with nothing
// delivered.
TEST_F(PedidoCompraPeloServidor, PedidoAprovadoEDuplicadoPelosDialogos) {
  ASSERT_TRUE(Sessao.PorTcp());
  int Gerado = 0;
  std::string Pk;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoCompra&>(F);
    ASSERT_EQ(Clique(Tela, "BtnInclue"), TTextosPedidoTcp{});
    Digita(Tela, "DbLCBOpNotaFiscal", "21");
    Digita(Tela, "DbLCBFornecedor", "10");
    Digita(Tela, "DBEDDataEntrega", FormatDateTime("ddmmyyyy", Date() + 10));
    MostraAba(Tela, "TabItens");
    for (const auto& [Produto, Quantidade, Preco] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"A1", "6", ""}, {"B1", "5", "20,00"}, {"B1", "2", "30,00"}}) {
      SCOPED_TRACE(Produto);
      ASSERT_EQ(Clique(Tela, "BtnInclueItensPedido"), TTextosPedidoTcp{});
      EXPECT_EQ(Digita(Tela, "DbLCBProduto", Produto), TTextosPedidoTcp{});
      EXPECT_EQ(Digita(Tela, "DBEDQuantidade", Quantidade), TTextosPedidoTcp{});
      if (*Preco) {
        EXPECT_EQ(Digita(Tela, "DBEDValorUnitarioBruto", Preco), TTextosPedidoTcp{});
      }
      EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), TTextosPedidoTcp{});
    }
    if (Tela.cdsItensPedidoCompra().State() == TDataSetState::dsInsert) Clique(Tela, "BtnCancelaItensPedido");
    ASSERT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoTcp{});
    Pk = Tela.DataSet().FieldByName("PK").AsString();

    bool Mudou = false;
    Janelas.QuandoAbrir([&](TCustomForm& M) {
      auto& D = dynamic_cast<TMudaStatusPedidoCompra&>(M);
      EXPECT_EQ(ChaveEscolhida(*D.DbLCBDocumento), std::stoi(Pk));
      EXPECT_EQ(Clique(D, "BtnPesquisa"), TTextosPedidoTcp{});
      ASSERT_TRUE(D.cdsMudaStatus.EmEdicao());
      EXPECT_EQ(Digita(D, "DBLCBSituacaoPedido", "2"), TTextosPedidoTcp{});
      EXPECT_EQ(Clique(D, "BtnConfirma"), TTextosPedidoTcp{});
      Mudou = D.ModalResult() == mrOk;
    });
    ASSERT_EQ(Clique(Tela, "BtnOutrasOpcoes"), TTextosPedidoTcp{});
    auto* Situacao = dynamic_cast<TMenuItem*>(Tela.FindComponent("imMudaSituacao"));
    ASSERT_NE(Situacao, nullptr);
    Situacao->Click();
    EXPECT_TRUE(Mudou);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_SITUACAOPEDIDO").AsInteger(), 2);

    Janelas.QuandoAbrir([&](TCustomForm& C) {
      auto& D = dynamic_cast<TSelDuplicaPedidoCompra&>(C);
      EXPECT_EQ(ChaveEscolhida(*D.DbLCBPedidoCompra), std::stoi(Pk));
      EXPECT_EQ(Clique(D, "BtnConfirma"), TTextosPedidoTcp{});
      Gerado = D.PedidoGerado();
    });
    ASSERT_EQ(Clique(Tela, "BtnGeraPedido"), TTextosPedidoTcp{});
    auto* Duplica = dynamic_cast<TMenuItem*>(Tela.FindComponent("imDuplicaPedido"));
    ASSERT_NE(Duplica, nullptr);
    Duplica->Click();
    ASSERT_NE(Gerado, 0);
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), Gerado);
    EXPECT_EQ(Tela.cdsItensPedidoCompra().RecordCount(), 3);
    F.Close();
  });
  AbreCadPedidoCompra(nullptr, 0);
  ASSERT_NE(Gerado, 0);
  const std::string Copia = std::to_string(Gerado);
  EXPECT_EQ(Le("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = " + Pk), "2");
  EXPECT_EQ(Le("select FK_SITUACAOPEDIDO || '|' || trim(iif(CODIGOPEDIDO = (select CODIGOPEDIDO from PEDIDOCOMPRA where PK = " +
               Pk + "), 'mesmo', 'novo')) || '|' || TOTALLIQUIDO from PEDIDOCOMPRA where PK = " + Copia),
            "1|novo|914.32");
  const auto Itens = [&](const std::string& Pedido) {
    return Le("select list(L, ';') from (select I.CODIGOITEM || ':' || G.CODIGOPRODUTO || ':' || I.QUANTIDADE || ':' ||"
              " I.VALORTOTAL as L from ITENSPEDIDOCOMPRA I join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS"
              " where I.FK_PEDIDOCOMPRA = " + Pedido + " order by I.CODIGOITEM)");
  };
  EXPECT_EQ(Itens(Copia), Itens(Pk));
  EXPECT_EQ(Itens(Copia), "1:A1:6.000000:600.00;2:B1:5.000000:100.00;3:B1:2.000000:60.00");
  // Each copied item is scheduled whole, nothing of it delivered.
  EXPECT_EQ(Le("select count(*) || '|' || sum(E.QUANTIDADEPREVISTA) || '|' || sum(E.SALDOAENTREGAR) from"
               " ENTREGAPEDIDOCOMPRA E join ITENSPEDIDOCOMPRA I on I.PK = E.FK_ITENSPEDIDOCOMPRA"
               " where I.FK_PEDIDOCOMPRA = " + Copia),
            "3|13.000000|13.000000");
}
