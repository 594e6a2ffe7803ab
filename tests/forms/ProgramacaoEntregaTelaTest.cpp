// The delivery schedule and packing-type registers over a real database,
// driven by keys and clicks: a schedule typed with its stops, items and
// volumes and saved in one apply; the customer's delivery address; the
// delivery's balance proposed, asked and refused; the order-change and
// customer-change questions; the filling from the order selection; the code
// and time checks; and the print button's report selection.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Decimal.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 2 beside 1; vehicle 5 (ABC1D23); packing types 1 (CAIXA) and 2
// (PALETE); customers 900 (delivery addresses 7001, the lowest, and 7002)
// and 901 (none); order 1 (number 501, approved, of 900) with item 11
// (delivery 101 of 10) and item 12 (delivery 102 of 3.5); order 2 (502,
// approved, of 900) with item 21 (delivery 201 of 4); order 3 (503, of 901)
// with item 31 (delivery 301 of 2); schedule 1 (code 7) of company 2.
const std::vector<std::string> ProgramacaoBase{
    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
    "insert into VEICULOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, PLACA, DESCRICAO) values (5, 1, 1, 'ABC1D23', 'CAMINHAO BAU')",
    "insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO) values (1, 1, 'CAIXA')",
    "insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO) values (2, 2, 'PALETE')",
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
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (2, 1, 502, 2, 900, '2027-01-05')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, FK_ENTIDADES, DATAEMISSAO)"
    " values (3, 1, 503, 2, 901, '2027-01-05')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (11, 1, 1, 10, 61, 'PRODUTO UM', 901)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (12, 1, 2, 3.5, 61, 'PRODUTO DOIS', 901)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (21, 2, 1, 4, 61, 'PRODUTO TRES', 901)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
    " FK_UNIDADEMEDIDA) values (31, 3, 1, 2, 61, 'PRODUTO QUATRO', 901)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (101, 11, 1, 10)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (102, 12, 1, 3.5)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (201, 21, 1, 4)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA) values (301, 31, 1, 2)",
    "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (1, 2, 7, '2027-01-04')",
    "alter sequence G_PROGRAMACAOENTREGA restart with 50",
    "alter sequence G_ENTREGAS restart with 60",
    "alter sequence G_ITENSENTREGA restart with 70",
    "alter sequence G_VOLUMESENTREGA restart with 80",
    "alter sequence G_TIPOEMBALAGEM restart with 90"};

class ProgramacaoEntregaTela : public ::testing::Test {
protected:
  explicit ProgramacaoEntregaTela(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override { Sessao.Executa(ProgramacaoBase); }
  void Abre(const char* Classe, int Chave) {
    const DefinicaoTela& D = TelaDaClasse(Classe);
    Tela.reset(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  void Clica(const std::string& Nome) {
    auto& B = ControleDoForm(*Tela, Nome);
    ASSERT_TRUE(B.Enabled()) << Nome;
    TDriverSemJanela::Clica(B);
  }
  TKvClientDataSet& Detalhe(const char* Nome) { return Tela->Detalhe(Nome)->DataSet; }
  std::string Campo(TClientDataSet& D, const char* Nome) { return D.FieldByName(Nome).AsString(); }
  std::string UltimaMensagem() { return Roteiro.Textos().empty() ? "" : Roteiro.Textos().back(); }
  // The item saved, and the next one its toolbar starts dropped.
  void Grava(const std::string& Detalhe) {
    Clica("BtnGrava" + Detalhe);
    if (Tela->Detalhe(Detalhe)->DataSet.EmEdicao()) Clica("BtnCancela" + Detalhe);
  }
  void MostraAba(const char* Aba) {
    auto* Pagina = dynamic_cast<TTabSheet*>(Tela->FindComponent(Aba));
    ASSERT_NE(Pagina, nullptr) << Aba;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // A new schedule with one stop of customer 900 (its address loaded), the stop still being typed.
  void NovaComParada() {
    Abre("TCadProgramacaoEntrega", 0);
    Clica("BtnInclue");
    MostraAba("TabEntregas");
    Clica("BtnInclueEntregas");
    DigitaNoForm(*Tela, "DbLCBCliente", "900", "DBEDObservacao");
  }
  // An item of the current stop: the order, the delivery and, unless empty, the quantity.
  void Item(const char* Pedido, const char* Entrega, const char* Quantidade = "") {
    MostraAba("TabItensEntrega");
    Clica("BtnInclueItensEntrega");
    DigitaNoForm(*Tela, "DBLCBPedidoVenda", Pedido, "DbLCBItensPedido");
    if (*Quantidade) DigitaNoForm(*Tela, "DBEDQuantidade", Quantidade, "DbLCBItensPedido");
    DigitaNoForm(*Tela, "DbLCBItensPedido", Entrega, "DBEDQuantidade");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

TEST_F(ProgramacaoEntregaTela, AbreEFecha) {
  for (const char* Classe : {"TCadProgramacaoEntrega", "TCadTipoEmbalagem"}) {
    SCOPED_TRACE(Classe);
    Abre(Classe, 0);
    EXPECT_FALSE(Tela->DataSet().EmEdicao());
    Tela->Close();
    EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  }
}

// A schedule typed by keys: today's date, the vehicle, the driver, a stop
// of customer 900 with his lowest delivery address, an item taking the
// delivery's whole balance and a volume; saved in one apply and read back.
TEST_F(ProgramacaoEntregaTela, DigitadaEGravada) {
  Abre("TCadProgramacaoEntrega", 0);
  Clica("BtnInclue");
  DigitaNoForm(*Tela, "DbLCBVeiculo", "ABC1D23", "DBEDMotorista");
  DigitaNoForm(*Tela, "DBEDMotorista", "JOSE", "DBEDHoraSaida");
  DigitaNoForm(*Tela, "DBEDHoraSaida", "0830", "DBEDMotorista");
  MostraAba("TabEntregas");
  Clica("BtnInclueEntregas");
  DigitaNoForm(*Tela, "DbLCBCliente", "900", "DBEDObservacao");
  TKvClientDataSet& E = Detalhe("Entregas");
  EXPECT_EQ(Campo(E, "NOMECLIENTE"), "CLIENTE A");
  EXPECT_EQ(Campo(E, "ENDERECO") + "|" + Campo(E, "NUMEROENDERECO") + "|" + Campo(E, "COMPLEMENTOENDERECO") + "|" +
                Campo(E, "BAIRRO") + "|" + Campo(E, "CIDADE") + "|" + Campo(E, "UF") + "|" + Campo(E, "CEP"),
            "RUA DA ENTREGA|10|FUNDOS|JARDIM|SOROCABA|SP|18000-000");
  Item("501", "1");
  TKvClientDataSet& I = Detalhe("ItensEntrega");
  EXPECT_EQ(Campo(I, "QUANTIDADE"), "10");
  EXPECT_EQ(Campo(I, "DESCRICAOPRODUTO") + "|" + Campo(I, "CODIGOPRODUTO") + "|" + Campo(I, "CODIGOUNIDADE") + "|" +
                Campo(I, "NUMEROPEDIDOVENDA"),
            "PRODUTO UM|P1.01|PC|501");
  Grava("ItensEntrega");
  MostraAba("TabVolumes");
  Clica("BtnInclueVolumes");
  DigitaNoForm(*Tela, "DbLCBTipoEmbalagem", "2", "DBEDPesoBruto");
  DigitaNoForm(*Tela, "DBEDPesoBruto", "-3", "DBEDQuantidadeVolumes");
  EXPECT_FALSE(Detalhe("Volumes").FieldByName("PESOBRUTO").AsBCD() < TDecimal());
  DigitaNoForm(*Tela, "DBEDPesoBruto", "12,5", "DBEDQuantidadeVolumes");
  DigitaNoForm(*Tela, "DBEDQuantidadeVolumes", "3", "DBEDMarca");
  EXPECT_EQ(Campo(Detalhe("Volumes"), "DESCRICAOEMBALAGEM"), "PALETE");
  Grava("Volumes");
  MostraAba("TabEntregas");
  Grava("Entregas");
  Clica("BtnGrava");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas("select P.FK_EMPRESAS, P.FK_VEICULOS, P.MOTORISTA, P.HORASAIDA, P.DATA = current_date,"
                          " E.FK_ENTIDADES, E.ENDERECO, E.UF, I.FK_ENTREGAPEDIDOVENDA, I.QUANTIDADE, V.FK_TIPOEMBALAGEM,"
                          " V.PESOBRUTO, V.QUANTIDADE from PROGRAMACAOENTREGA P join ENTREGAS E on E.FK_PROGRAMACAOENTREGA"
                          " = P.PK join ITENSENTREGA I on I.FK_ENTREGAS = E.PK join VOLUMESENTREGA V on V.FK_ENTREGAS ="
                          " E.PK where P.PK >= 50"),
            (TLinhas{{"1", "5", "JOSE", "08:30:00", "True", "900", "RUA DA ENTREGA", "SP", "101", "10.0000", "2",
                      "12.500", "3"}}));
  EXPECT_EQ(Sessao.Valor("select SALDOAENTREGAR from ENTREGAPEDIDOVENDA where PK = 101"), "0.000000");
}

// The delivery's balance: a second delivery chosen on an item of 0 takes
// its balance silently, on a typed quantity "Reatribui quantidade?"
// decides; a quantity above it is refused with the balance written with a
// point.
TEST_F(ProgramacaoEntregaTela, SaldoDaEntrega) {
  NovaComParada();
  Item("501", "1");
  TKvClientDataSet& I = Detalhe("ItensEntrega");
  EXPECT_EQ(Campo(I, "QUANTIDADE"), "10");
  DigitaNoForm(*Tela, "DBEDQuantidade", "0", "DbLCBItensPedido");
  DigitaNoForm(*Tela, "DbLCBItensPedido", "2", "DBEDQuantidade");
  EXPECT_EQ(Campo(I, "QUANTIDADE"), "3,5");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  struct TCaso {
    const char* Resposta;
    const char* Esperada;
  };
  for (const TCaso& C : {TCaso{"Não", "2"}, TCaso{"Sim", "10"}}) {
    SCOPED_TRACE(C.Resposta);
    DigitaNoForm(*Tela, "DbLCBItensPedido", "2", "DBEDQuantidade");
    DigitaNoForm(*Tela, "DBEDQuantidade", "2", "DbLCBItensPedido");
    Roteiro.Responde(C.Resposta);
    DigitaNoForm(*Tela, "DbLCBItensPedido", "1", "DBEDQuantidade");
    EXPECT_EQ(UltimaMensagem(), "Reatribui quantidade?");
    EXPECT_EQ(Campo(I, "QUANTIDADE"), C.Esperada);
  }
  Roteiro.Responde("Sim");
  DigitaNoForm(*Tela, "DbLCBItensPedido", "2", "DBEDQuantidade");
  EXPECT_EQ(Campo(I, "QUANTIDADE"), "3,5");
  DigitaNoForm(*Tela, "DBEDQuantidade", "4", "DBEDDescricaoProduto");
  EXPECT_EQ(UltimaMensagem(), "Quantidade superior ao saldo a entregar.\nSaldo a Entregar = 3.5");
  EXPECT_EQ(Tela->ActiveControl(), &ControleDoForm(*Tela, "DBEDQuantidade"));
}

// An item needs its stop's customer; another order with a delivery chosen
// asks, Não keeping the order and Sim clearing the delivery.
TEST_F(ProgramacaoEntregaTela, ClienteEPedidoDoItem) {
  Abre("TCadProgramacaoEntrega", 0);
  Clica("BtnInclue");
  MostraAba("TabEntregas");
  Clica("BtnInclueEntregas");
  MostraAba("TabItensEntrega");
  Clica("BtnInclueItensEntrega");
  EXPECT_EQ(UltimaMensagem(), "Cliente não definido");
  EXPECT_FALSE(Detalhe("ItensEntrega").EmEdicao());
  Roteiro.Responde("Sim");
  Clica("BtnCancela");
  NovaComParada();
  Item("501", "1");
  TKvClientDataSet& I = Detalhe("ItensEntrega");
  Roteiro.Responde("Não");
  DigitaNoForm(*Tela, "DBLCBPedidoVenda", "502", "DbLCBItensPedido");
  EXPECT_EQ(UltimaMensagem(), "A troca do \"Pedido\" eliminará o \"Item\" já selecionado. Confirma ?");
  EXPECT_EQ(Campo(I, "PKPEDIDOVENDA") + "|" + Campo(I, "FK_ENTREGAPEDIDOVENDA"), "1|101");
  Roteiro.Responde("Sim");
  DigitaNoForm(*Tela, "DBLCBPedidoVenda", "502", "DbLCBItensPedido");
  EXPECT_EQ(Campo(I, "PKPEDIDOVENDA") + "|" + Campo(I, "FK_ENTREGAPEDIDOVENDA"), "2|");
  EXPECT_EQ(Campo(I, "DATAEMISSAO"), Sessao.Valor("select DATAEMISSAO from PEDIDOVENDA where PK = 2"));
}

// Another customer on a stop with items asks, listing both consequences;
// Não keeps customer, items and address, Sim deletes the items and loads
// the new customer's address (none: blank). A bare stop's customer changed
// silently.
TEST_F(ProgramacaoEntregaTela, TrocaDoClienteDaParada) {
  NovaComParada();
  Item("501", "1");
  Grava("ItensEntrega");
  MostraAba("TabEntregas");
  TKvClientDataSet& E = Detalhe("Entregas");
  Roteiro.Responde("Não");
  DigitaNoForm(*Tela, "DbLCBCliente", "901", "DBEDObservacao");
  EXPECT_EQ(UltimaMensagem(), "Esta operação irá:\r- Eliminar todos os itens de entrega já cadastrados.\r"
                              "- Redefinir o Endereço de Entrega conforme o cadastro.");
  EXPECT_EQ(Campo(E, "FK_ENTIDADES") + "|" + Campo(E, "NOMECLIENTE") + "|" + Campo(E, "ENDERECO"),
            "900|CLIENTE A|RUA DA ENTREGA");
  EXPECT_EQ(Detalhe("ItensEntrega").RecordCount(), 1);
  Roteiro.Responde("Sim");
  DigitaNoForm(*Tela, "DbLCBCliente", "901", "DBEDObservacao");
  EXPECT_EQ(Campo(E, "FK_ENTIDADES") + "|" + Campo(E, "NOMECLIENTE") + "|" + Campo(E, "ENDERECO"), "901|CLIENTE B|");
  EXPECT_EQ(Detalhe("ItensEntrega").RecordCount(), 0);
  const size_t Mensagens = Roteiro.Textos().size();
  DigitaNoForm(*Tela, "DbLCBCliente", "900", "DBEDObservacao");
  EXPECT_EQ(Roteiro.Textos().size(), Mensagens);
  EXPECT_EQ(Campo(E, "ENDERECO"), "RUA DA ENTREGA");
}

// A code of another company's schedule is refused; 25:00 is not a time.
TEST_F(ProgramacaoEntregaTela, CodigoEHora) {
  Abre("TCadProgramacaoEntrega", 0);
  Clica("BtnInclue");
  DigitaNoForm(*Tela, "DBEDCodigo", "7", "DBEDMotorista");
  EXPECT_EQ(UltimaMensagem(), "Código já existe");
  EXPECT_EQ(Tela->ActiveControl(), &ControleDoForm(*Tela, "DBEDCodigo"));
  DigitaNoForm(*Tela, "DBEDCodigo", "8", "DBEDMotorista");
  // Enter on a time that is not one keeps the focus; on a good one moves on.
  TWinControl& Hora = ControleDoForm(*Tela, "DBEDHoraSaida");
  Tela->FocusControl(&Hora);
  TDriverSemJanela::Digita("2500");
  TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(UltimaMensagem(), "Hora inválida.");
  EXPECT_EQ(Tela->ActiveControl(), &Hora);
  dynamic_cast<TCustomEdit&>(Hora).SelectAll();
  TDriverSemJanela::Digita("2359");
  TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  EXPECT_NE(Tela->ActiveControl(), &Hora);
  EXPECT_EQ(Roteiro.Textos().size(), 2u);
}

// The selection hands back two deliveries of customer 900 and one of 901:
// one stop for 900 with two items (its typed address kept), a new stop for
// 901 with the selection's address; a delivery already on the stop only
// gets the new quantity.
TEST_F(ProgramacaoEntregaTela, PreenchidaPelaSelecao) {
  std::vector<int> Clientes;
  struct TLinhaSelecao {
    int Cliente, Pedido, Numero, Entrega, Item;
    const char* Quantidade;
    const char* Endereco;
  };
  std::vector<TLinhaSelecao> Selecao;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores) {
    if (Rotina != "AbreSelPedidosParaEntrega") return 0;
    Clientes.push_back(std::get<int>(Valores.at(0)));
    TKvClientDataSet& S = *dynamic_cast<TTelaGenerica*>(Dono)->DataSetPorNome("cdsSelecaoItens");
    for (const TLinhaSelecao& L : Selecao) {
      S.Append();
      S.FieldByName("CALCFK_ENTIDADES").SetAsInteger(L.Cliente);
      S.FieldByName("CALCFK_PEDIDOVENDA").SetAsInteger(L.Pedido);
      S.FieldByName("CALCNUMEROPEDIDOVENDA").SetAsInteger(L.Numero);
      S.FieldByName("CALCFK_ENTREGAPEDIDOVENDA").SetAsInteger(L.Entrega);
      S.FieldByName("CALCCODIGOITEM").SetAsInteger(L.Item);
      S.FieldByName("CALCCODIGOENTREGA").SetAsInteger(1);
      S.FieldByName("CALCDESCRICAOPRODUTO").SetAsString("DA SELECAO");
      S.FieldByName("CALCQUANTIDADE").SetAsBCD(TDecimal::DeTexto(L.Quantidade));
      S.FieldByName("CALCENDERECO").SetAsString(L.Endereco);
      S.FieldByName("CALCUF").SetAsString("SP");
      S.Post();
    }
    return 1;
  });
  NovaComParada();
  Item("501", "1");
  Grava("ItensEntrega");
  Selecao = {{900, 1, 501, 101, 1, "6", "RUA DA SELECAO"}};
  Clica("BtnSelecaoItensEntrega");
  MostraAba("TabEntregas");
  Grava("Entregas");
  Selecao = {{900, 1, 501, 102, 2, "1.5", "RUA DA SELECAO"}, {901, 3, 503, 301, 1, "2", "AV DO B"}};
  Clica("BtnSelecaoEntregas");
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Clientes, (std::vector<int>{900, 0}));
  Clica("BtnGrava");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas("select E.FK_ENTIDADES, E.ENDERECO, I.FK_ENTREGAPEDIDOVENDA, I.QUANTIDADE from ENTREGAS E"
                          " join ITENSENTREGA I on I.FK_ENTREGAS = E.PK order by E.PK, I.FK_ENTREGAPEDIDOVENDA"),
            (TLinhas{{"900", "RUA DA ENTREGA", "101", "6.0000"},
                     {"900", "RUA DA ENTREGA", "102", "1.5000"},
                     {"901", "AV DO B", "301", "2.0000"}}));
}

// A saved item of a delivery's whole quantity is saved again as it was: its
// own quantity counts back into its balance, and its order and delivery stay
// chosen though nothing is left to schedule; a new item is not offered that
// delivery.
TEST_F(ProgramacaoEntregaTela, ItemGravadoComTodoOSaldo) {
  Sessao.Executa({"insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (2, 1, 3, '2027-01-04')",
                  "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES) values (20, 2, 900)",
                  "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (30, 20, 201, 4)"});
  Abre("TCadProgramacaoEntrega", 2);
  Clica("BtnAltera");
  MostraAba("TabEntregas");
  Clica("BtnAlteraEntregas");
  MostraAba("TabItensEntrega");
  Clica("BtnAlteraItensEntrega");
  TKvClientDataSet& I = Detalhe("ItensEntrega");
  EXPECT_EQ(Campo(I, "SALDOAENTREGAR"), "4");
  DigitaNoForm(*Tela, "DBEDQuantidade", "4", "DBEDDescricaoProduto");
  Grava("ItensEntrega");
  MostraAba("TabEntregas");
  Grava("Entregas");
  Clica("BtnGrava");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Valor("select QUANTIDADE from ITENSENTREGA where PK = 30"), "4.0000");
  Clica("BtnAltera");
  MostraAba("TabEntregas");
  Clica("BtnAlteraEntregas");
  Item("502", "1", "1");
  EXPECT_EQ(Campo(Detalhe("ItensEntrega"), "FK_ENTREGAPEDIDOVENDA"), "");
}

// The items' quantities show the store's outgoing decimals: "#0" without
// any, "#0.00" with 2.
TEST_F(ProgramacaoEntregaTela, QuantidadesComAsCasasDaLoja) {
  Sessao.Executa({"insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (2, 1, 3, '2027-01-04')",
                  "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES) values (20, 2, 900)",
                  "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (30, 20, 201, 3.5)"});
  for (const auto& [Casas, Formato] : {std::pair{"0", "#0"}, std::pair{"2", "#0.00"}}) {
    SCOPED_TRACE(Casas);
    Sessao.Executa({std::string("update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA)"
                                " values (1, 1, ") + Casas + ") matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
    Abre("TCadProgramacaoEntrega", 2);
    EXPECT_EQ(Detalhe("ItensEntrega").FieldByName("QUANTIDADE").DisplayFormat, Formato);
  }
}

// "Imprime" opens the report selection with the schedule's key.
TEST_F(ProgramacaoEntregaTela, ImprimeAbreASelecaoDoRelatorio) {
  Sessao.Executa({"insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (2, 1, 3, '2027-01-04')"});
  std::vector<int> Chaves;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    if (Rotina == "AbreSelRelProgramacaoEntrega") Chaves.push_back(std::get<int>(Valores.at(0)));
    return 0;
  });
  Abre("TCadProgramacaoEntrega", 2);
  Clica("BtnImprime");
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Chaves, std::vector<int>{2});
}

// A packing type typed and saved with the next code; a code already used refused.
TEST_F(ProgramacaoEntregaTela, TipoEmbalagem) {
  Abre("TCadTipoEmbalagem", 0);
  Clica("BtnInclue");
  DigitaNoForm(*Tela, "DBEDDescricao", "SACO", "DBEDCodigo");
  DigitaNoForm(*Tela, "DBEDCodigo", "2", "DBEDDescricao");
  Clica("BtnGrava");
  EXPECT_EQ(UltimaMensagem(), "Código já existe");
  DigitaNoForm(*Tela, "DBEDCodigo", "3", "DBEDDescricao");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Linhas("select CODIGO, DESCRICAO from TIPOEMBALAGEM order by CODIGO"),
            (TLinhas{{"1", "CAIXA"}, {"2", "PALETE"}, {"3", "SACO"}}));
}

}  // namespace

namespace {

// Over the real server on 127.0.0.1: a schedule of two orders' deliveries
// for two customers with packing types, typed and saved, read back with its
// joined columns; the print button hands over its key.
class ProgramacaoEntregaTcp : public ProgramacaoEntregaTela {
protected:
  ProgramacaoEntregaTcp() : ProgramacaoEntregaTela(TTransporte::Tcp) {}
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    ProgramacaoEntregaTela::SetUp();
  }
};

TEST_F(ProgramacaoEntregaTcp, DuasParadasDeDoisPedidosPeloServidor) {
  std::vector<int> Impressas;
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    if (Rotina == "AbreSelRelProgramacaoEntrega") Impressas.push_back(std::get<int>(Valores.at(0)));
    return 0;
  });
  NovaComParada();
  Item("501", "2");
  Grava("ItensEntrega");
  MostraAba("TabVolumes");
  Clica("BtnInclueVolumes");
  DigitaNoForm(*Tela, "DbLCBTipoEmbalagem", "1", "DBEDPesoBruto");
  DigitaNoForm(*Tela, "DBEDPesoBruto", "4,25", "DBEDQuantidadeVolumes");
  Grava("Volumes");
  MostraAba("TabEntregas");
  Grava("Entregas");
  Clica("BtnInclueEntregas");
  DigitaNoForm(*Tela, "DbLCBCliente", "901", "DBEDObservacao");
  Item("503", "1");
  Grava("ItensEntrega");
  MostraAba("TabEntregas");
  Grava("Entregas");
  Clica("BtnGrava");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas("select E.FK_ENTIDADES, I.FK_ENTREGAPEDIDOVENDA, I.QUANTIDADE,"
                          " coalesce(V.FK_TIPOEMBALAGEM, 0), coalesce(V.PESOBRUTO, 0) from ENTREGAS E"
                          " join ITENSENTREGA I on I.FK_ENTREGAS = E.PK left join VOLUMESENTREGA V on"
                          " V.FK_ENTREGAS = E.PK order by E.FK_ENTIDADES"),
            (TLinhas{{"900", "102", "3.5000", "1", "4.250"}, {"901", "301", "2.0000", "0", "0.000"}}));
  EXPECT_EQ(Sessao.Linhas("select PK, SALDOAENTREGAR from ENTREGAPEDIDOVENDA where PK in (102, 301) order by PK"),
            (TLinhas{{"102", "0.000000"}, {"301", "0.000000"}}));
  const int Chave = std::stoi(Sessao.Valor("select max(PK) from PROGRAMACAOENTREGA"));
  Abre("TCadProgramacaoEntrega", Chave);
  EXPECT_EQ(Campo(Detalhe("Entregas"), "NOMECLIENTE"), "CLIENTE A");
  EXPECT_EQ(Campo(Detalhe("ItensEntrega"), "DESCRICAOPRODUTO"), "PRODUTO DOIS");
  EXPECT_EQ(Campo(Detalhe("Volumes"), "DESCRICAOEMBALAGEM"), "CAIXA");
  Clica("BtnImprime");
  DefineAberturaRotinas(nullptr);
  EXPECT_EQ(Impressas, std::vector<int>{Chave});
}

}  // namespace
