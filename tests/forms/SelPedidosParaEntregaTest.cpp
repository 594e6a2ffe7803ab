// The order selection for a delivery run over a real database, driven by
// keys and clicks: an order's mark cascading to its deliveries with their
// balances, the quantity dialog capped at the balance and only on a marked
// order, the address handed back (the order's own, else the customer's
// registered delivery address), and nothing handed back on cancelling.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/CamposCalculados.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/SelPedidosParaEntrega.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Quantities of 2 decimals; customers 900 (delivery addresses 7001, the
// lowest, and 7002) and 901 (none); order 1 (501, of 900, no delivery
// address of its own) with item 11 (delivery 101 of 10) and item 12
// (delivery 102 of 3.5); order 2 (502, of 901, its own delivery address)
// with item 21 (delivery 201 of 4); order 4 (504) of another company.
const std::vector<std::string> SelecaoBase{
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA) values (1, 1, 2)"
    " matching (FK_EMPRESAS)",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (900, 1, 900, 'CLIENTE A', 'S')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (901, 1, 901, 'CLIENTE B', 'S')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CIDADE,"
    " CEP, FK_ESTADOS) select 7001, 900, 4, 'RUA DA ENTREGA', '10', 'FUNDOS', 'JARDIM', 'SOROCABA', '18000-000', PK"
    " from ESTADOS where SIGLAESTADOS = 'SP'",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (7002, 900, 4, 'OUTRA RUA')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (901, 'PC', 'PECA')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (60, 1, 'P1', 'PRODUTO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (61, 60, 'P1.01', 'PRODUTO UM')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (1, 1, 501, 2, 900, '2027-01-04')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO,"
    " ENDERECOENTREGA, NUMEROENTREGA, COMPLEMENTOENDERECOENTREGA, BAIRROENTREGA, CIDADEENTREGA, CEPENTREGA, UFENTREGA)"
    " values (2, 1, 502, 2, 901, '2027-01-05', 'AV DO PEDIDO', '7', 'LOJA', 'CENTRO', 'ITU', '13300-000', 'SP')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (4, 2, 504, 2, 900, '2027-01-05')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (11, 1, 1, 10, 61, 'PRODUTO UM', 901)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (12, 1, 2, 3.5, 61, 'PRODUTO DOIS', 901)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (21, 2, 1, 4, 61, 'PRODUTO TRES', 901)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (41, 4, 1, 1, 61, 'PRODUTO QUATRO', 901)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (101, 11, 1, 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (102, 12, 1, 3.5)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (201, 21, 1, 4)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (401, 41, 1, 1)"};

class SelPedidosParaEntrega : public ::testing::Test {
protected:
  explicit SelPedidosParaEntrega(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(SelecaoBase);
    RecarregaConfiguracaoLoja();
    PreparaMemoria(Selecao, TelaDaClasse("TCadProgramacaoEntrega").Memorias.front());
    Selecao.RecriaVazio();
  }
  // The dialog opened for the customer (0: all) and driven by Acao; its answer.
  bool Seleciona(int Cliente, std::function<void(TSelPedidosParaEntrega&)> Acao) {
    Janelas.QuandoAbrir([Acao](TCustomForm& F) { Acao(dynamic_cast<TSelPedidosParaEntrega&>(F)); });
    return AbreSelPedidosParaEntrega(nullptr, Cliente, Selecao);
  }
  static void Tecla(TSelPedidosParaEntrega& F, TWinControl* Grade, uint16_t Key) {
    F.FocusControl(Grade);
    TDriverSemJanela::Pressiona(Key);
  }
  // Each delivery of the current order: mark/balance/quantity to deliver.
  static std::string Itens(TSelPedidosParaEntrega& F) {
    std::string Texto;
    TClientDataSet& I = F.cdsItensPedido;
    const int Atual = I.RecNo();
    for (I.First(); !I.Eof(); I.Next())
      Texto += I.FieldByName("CalcMarcado").AsString() + "/" + I.FieldByName("SALDOAENTREGAR").AsBCD().ComEscala(2).ParaTexto() +
               "/" + I.FieldByName("CalcQtdeAEntregar").AsBCD().ComEscala(2).ParaTexto() + " ";
    I.SetRecNo(Atual);
    return Texto;
  }
  // Each row handed back: customer/order/delivery/quantity/address/district/city/state/postal code.
  std::vector<std::string> Devolvidas() {
    std::vector<std::string> Linhas;
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next()) {
      std::string L;
      for (const char* Campo : {"CalcFK_Entidades", "CalcNumeroPedidoVenda", "CalcFK_EntregaPedidoVenda"})
        L += Selecao.FieldByName(Campo).AsString() + "/";
      L += Selecao.FieldByName("CalcQuantidade").AsBCD().ComEscala(2).ParaTexto();
      for (const char* Campo : {"CalcEndereco", "CalcNumeroEndereco", "CalcBairro", "CalcCidade", "CalcUF", "CalcCEP"})
        L += "/" + Selecao.FieldByName(Campo).AsString();
      Linhas.push_back(L);
    }
    return Linhas;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Selecao;
};

// The company's orders with a balance; one customer's when given.
TEST_F(SelPedidosParaEntrega, PedidosDaEmpresaEDoCliente) {
  const struct {
    int Cliente;
    std::string Pedidos;
  } Casos[] = {{0, "501 502 "}, {900, "501 "}, {901, "502 "}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Cliente);
    std::string Pedidos;
    EXPECT_FALSE(Seleciona(C.Cliente, [&Pedidos](TSelPedidosParaEntrega& F) {
      for (F.cdsSelecaoPedidos.First(); !F.cdsSelecaoPedidos.Eof(); F.cdsSelecaoPedidos.Next())
        Pedidos += F.cdsSelecaoPedidos.FieldByName("NUMEROPEDIDOVENDA").AsString() + " ";
      F.Close();
    }));
    EXPECT_EQ(Pedidos, C.Pedidos);
  }
}

// Space on an order marks its deliveries with their whole balances and
// again unmarks them at 0; + and - do it for every order.
TEST_F(SelPedidosParaEntrega, MarcaDoPedidoVaiAosItens) {
  Seleciona(0, [](TSelPedidosParaEntrega& F) {
    EXPECT_EQ(Itens(F), "/10.00/0.00 /3.50/0.00 ");
    Tecla(F, F.DBGPedidos, Teclas::VK_SPACE);
    EXPECT_EQ(F.cdsSelecaoPedidos.FieldByName("CalcMarcado").AsString(), "X");
    EXPECT_EQ(Itens(F), "X/10.00/10.00 X/3.50/3.50 ");
    Tecla(F, F.DBGPedidos, Teclas::VK_SPACE);
    EXPECT_EQ(Itens(F), " /10.00/0.00  /3.50/0.00 ");
    Tecla(F, F.DBGPedidos, Teclas::VK_ADD);
    EXPECT_EQ(F.cdsSelecaoPedidos.FieldByName("NUMEROPEDIDOVENDA").AsString(), "501");
    EXPECT_EQ(Itens(F), "X/10.00/10.00 X/3.50/3.50 ");
    Tecla(F, F.DBGPedidos, Teclas::VK_DOWN);
    EXPECT_EQ(Itens(F), "X/4.00/4.00 ");
    Tecla(F, F.DBGPedidos, Teclas::VK_SUBTRACT);
    EXPECT_EQ(Itens(F), " /4.00/0.00 ");
    F.Close();
  });
}

// A lowered quantity: above the balance the dialog refuses it; toggling
// the delivery twice gives back its whole balance.
TEST_F(SelPedidosParaEntrega, QuantidadeAteOSaldo) {
  Seleciona(0, [this](TSelPedidosParaEntrega& F) {
    Tecla(F, F.DBGPedidos, Teclas::VK_SPACE);
    Tecla(F, F.DBGItens, Teclas::VK_DOWN);
    Janelas.QuandoAbrir([](TCustomForm& D) {
      auto& V = dynamic_cast<TAlteraValor&>(D);
      EXPECT_EQ(V.Caption(), "Quantidade");
      TDriverSemJanela::Digita("3,6");
      TDriverSemJanela::Clica(*V.BtnConfirma);
      V.FocusControl(V.EdValor);
      V.EdValor->SelectAll();
      TDriverSemJanela::Digita("1,25");
      TDriverSemJanela::Clica(*V.BtnConfirma);
    });
    Tecla(F, F.DBGItens, Teclas::VK_RETURN);
    EXPECT_EQ(Itens(F), "X/10.00/10.00 X/3.50/1.25 ");
    ASSERT_FALSE(Roteiro.Textos().empty());
    for (const std::string& Texto : Roteiro.Textos()) EXPECT_EQ(Texto, "Quantidade não pode ser maior que 3,50.");
    Tecla(F, F.DBGItens, Teclas::VK_SPACE);
    EXPECT_EQ(Itens(F), "X/10.00/10.00  /3.50/0.00 ");
    Tecla(F, F.DBGItens, Teclas::VK_SPACE);
    EXPECT_EQ(Itens(F), "X/10.00/10.00 X/3.50/3.50 ");
    F.Close();
  });
}

// While the order is unmarked "[ ENTER ] Altera Quantidade" is disabled and
// Enter on its deliveries opens nothing, even on a delivery marked alone.
TEST_F(SelPedidosParaEntrega, EnterSoNoPedidoMarcado) {
  Seleciona(0, [this](TSelPedidosParaEntrega& F) {
    EXPECT_FALSE(F.BtnAlteraQuantidade->Enabled());
    Tecla(F, F.DBGItens, Teclas::VK_SPACE);
    const size_t Antes = Janelas.Mostrados().size();
    Tecla(F, F.DBGItens, Teclas::VK_RETURN);
    EXPECT_EQ(Janelas.Mostrados().size(), Antes);
    EXPECT_EQ(Itens(F), "X/10.00/10.00 /3.50/0.00 ");
    Tecla(F, F.DBGPedidos, Teclas::VK_SPACE);
    EXPECT_TRUE(F.BtnAlteraQuantidade->Enabled());
    Tecla(F, F.DBGPedidos, Teclas::VK_DOWN);
    EXPECT_FALSE(F.BtnAlteraQuantidade->Enabled());
    F.Close();
  });
}

// Confirmed: a delivery left unmarked in a marked order and one marked in
// an unmarked order stay out; order 501 has no address of its own and hands
// back customer 900's lowest delivery address, order 502 its own.
TEST_F(SelPedidosParaEntrega, DevolveOsMarcadosComEndereco) {
  EXPECT_TRUE(Seleciona(0, [](TSelPedidosParaEntrega& F) {
    Tecla(F, F.DBGPedidos, Teclas::VK_SPACE);
    Tecla(F, F.DBGItens, Teclas::VK_SPACE);
    Tecla(F, F.DBGPedidos, Teclas::VK_DOWN);
    Tecla(F, F.DBGPedidos, Teclas::VK_SPACE);
    TDriverSemJanela::Clica(*F.BtnConfirma);
  }));
  EXPECT_EQ(Devolvidas(), (std::vector<std::string>{
                              "900/501/102/3.50/RUA DA ENTREGA/10/JARDIM/SOROCABA/SP/18000-000",
                              "901/502/201/4.00/AV DO PEDIDO/7/CENTRO/ITU/SP/13300-000"}));
  Selecao.First();
  EXPECT_EQ(Selecao.FieldByName("CalcCodigoProduto").AsString(), "P1.01");
  EXPECT_EQ(Selecao.FieldByName("CalcDescricaoProduto").AsString(), "PRODUTO DOIS");
  EXPECT_EQ(Selecao.FieldByName("CalcCodigoUnidade").AsString(), "PC");
  EXPECT_EQ(Selecao.FieldByName("CalcCodigoItem").AsInteger(), 2);
  EXPECT_EQ(Selecao.FieldByName("CalcFK_ItemPedidoVenda").AsInteger(), 12);
  EXPECT_EQ(Selecao.FieldByName("CalcFK_PedidoVenda").AsInteger(), 1);

  // A delivery marked alone in an unmarked order hands back nothing.
  EXPECT_TRUE(Seleciona(0, [](TSelPedidosParaEntrega& F) {
    Tecla(F, F.DBGItens, Teclas::VK_SPACE);
    TDriverSemJanela::Clica(*F.BtnConfirma);
  }));
  EXPECT_TRUE(Devolvidas().empty());
}

// "C&ancela" and Esc answer false and leave the caller's rows as they were.
TEST_F(SelPedidosParaEntrega, CancelarNaoDevolveNada) {
  Selecao.Append();
  Selecao.FieldByName("CalcFK_EntregaPedidoVenda").SetAsInteger(999);
  Selecao.Post();
  for (bool PorEsc : {false, true}) {
    SCOPED_TRACE(PorEsc);
    EXPECT_FALSE(Seleciona(0, [PorEsc](TSelPedidosParaEntrega& F) {
      Tecla(F, F.DBGPedidos, Teclas::VK_ADD);
      if (PorEsc) Tecla(F, F.DBGPedidos, Teclas::VK_ESCAPE);
      else TDriverSemJanela::Clica(*F.BtnCancela);
    }));
    ASSERT_EQ(Selecao.RecordCount(), 1);
    EXPECT_EQ(Selecao.FieldByName("CalcFK_EntregaPedidoVenda").AsInteger(), 999);
  }
}

// "Pedido" opens the current order in the full form ("N") or else the
// reduced one, with its key and the other values 0; a double click toggles
// a row; the dialog fits 1366 x 768.
TEST_F(SelPedidosParaEntrega, PedidoEDuploClique) {
  const struct {
    const char* Tipo;
    std::string Aberta;
  } Casos[] = {{"N", "AbreCadPedidoVenda 2 0 0"}, {"R", "AbreCadPedidoVendaReduzido 2 0 0 0"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Sessao.Executa({std::string("update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, TIPOTELAPEDIDOVENDA)"
                                " values (1, 1, '") + C.Tipo + "') matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
    TRotinasGravadas Rotinas;
    Seleciona(0, [](TSelPedidosParaEntrega& F) {
      EXPECT_LE(F.Width(), 1366);
      EXPECT_LE(F.Height(), 768);
      Tecla(F, F.DBGPedidos, Teclas::VK_DOWN);
      TDriverSemJanela::Clica(*F.BtnPedido);
      F.DBGPedidos->OnDblClick(F.DBGPedidos);
      EXPECT_EQ(Itens(F), "X/4.00/4.00 ");
      F.DBGItens->OnDblClick(F.DBGItens);
      EXPECT_EQ(Itens(F), " /4.00/0.00 ");
      F.Close();
    });
    EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{C.Aberta});
  }
}

std::unique_ptr<TTelaGenerica> ProgramacaoNova() {
  const DefinicaoTela& D = TelaDaClasse("TCadProgramacaoEntrega");
  std::unique_ptr<TTelaGenerica> Tela(D.Fabrica(nullptr));
  EXPECT_TRUE(Tela->Abre(0));
  Tela->Show();
  TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "BtnInclue"));
  return Tela;
}

// The schedule's "Seleção" of the stops opens the selection by name: order
// 501 confirmed makes one stop of customer 900 with its address and both
// deliveries.
TEST_F(SelPedidosParaEntrega, SelecaoDaProgramacao) {
  auto Tela = ProgramacaoNova();
  Janelas.QuandoAbrir([](TCustomForm& F) {
    auto& S = dynamic_cast<TSelPedidosParaEntrega&>(F);
    Tecla(S, S.DBGPedidos, Teclas::VK_SPACE);
    TDriverSemJanela::Clica(*S.BtnConfirma);
  });
  TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "BtnSelecaoEntregas"));
  TKvClientDataSet& Paradas = Tela->Detalhe("Entregas")->DataSet;
  ASSERT_EQ(Paradas.RecordCount(), 1);
  EXPECT_EQ(Paradas.FieldByName("FK_ENTIDADES").AsInteger(), 900);
  EXPECT_EQ(Paradas.FieldByName("ENDERECO").AsString(), "RUA DA ENTREGA");
  TKvClientDataSet& Itens = Tela->Detalhe("ItensEntrega")->DataSet;
  std::string Entregas;
  for (Itens.First(); !Itens.Eof(); Itens.Next())
    Entregas += Itens.FieldByName("FK_ENTREGAPEDIDOVENDA").AsString() + "/" +
                Itens.FieldByName("QUANTIDADE").AsBCD().ComEscala(2).ParaTexto() + " ";
  EXPECT_EQ(Entregas, "101/10.00 102/3.50 ");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

// Over the real server on 127.0.0.1: every order marked by + makes a
// schedule of two stops (customer 900's address, order 502's own) with the
// three deliveries whole, saved; their balances read back at 0.
class SelPedidosParaEntregaTcp : public SelPedidosParaEntrega {
protected:
  SelPedidosParaEntregaTcp() : SelPedidosParaEntrega(TTransporte::Tcp) {}
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    SelPedidosParaEntrega::SetUp();
  }
};

TEST_F(SelPedidosParaEntregaTcp, ProgramacaoDosPedidosSelecionados) {
  auto Tela = ProgramacaoNova();
  Janelas.QuandoAbrir([](TCustomForm& F) {
    auto& S = dynamic_cast<TSelPedidosParaEntrega&>(F);
    Tecla(S, S.DBGPedidos, Teclas::VK_ADD);
    TDriverSemJanela::Clica(*S.BtnConfirma);
  });
  TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "BtnSelecaoEntregas"));
  TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "BtnGrava"));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas("select E.FK_ENTIDADES, E.ENDERECO, I.FK_ENTREGAPEDIDOVENDA, I.QUANTIDADE, EP.SALDOAENTREGAR"
                          " from ENTREGAS E join ITENSENTREGA I on I.FK_ENTREGAS = E.PK join ENTREGAPEDIDOVENDA EP on"
                          " EP.PK = I.FK_ENTREGAPEDIDOVENDA order by I.FK_ENTREGAPEDIDOVENDA"),
            (TLinhas{{"900", "RUA DA ENTREGA", "101", "10.0000", "0.000000"},
                     {"900", "RUA DA ENTREGA", "102", "3.5000", "0.000000"},
                     {"901", "AV DO PEDIDO", "201", "4.0000", "0.000000"}}));
}

}  // namespace
