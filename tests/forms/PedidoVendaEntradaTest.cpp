// The order form's header entry and save, typed as a user does: the
// customer's validation and change, the discount, the dates with the
// delivery rows they move, the customer order number's question, the six
// checks of "Grava" with their messages and focus, the credit for saving
// and the form in browse mode after the save with the order printed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"
#include "forms/faturamento/ManPrazosEntrega.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "forms/vendas/SelInsumoBeneficiamento.h"
#include "forms/vendas/SelQtdesGradeProdutosPorMarca.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CasasDecimaisTeste.h"
#include "tests/forms/CreditoCliente.h"
#include "tests/forms/EtiquetaBalanca.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEntrada = TDriverSemJanela;

// Company 1, order type 20, customers from code 10 on; order 50 of customer
// 10 stored with one item of 100,00 and its delivery row.
class PedidoVendaEntrada : public ::testing::Test {
protected:
  PedidoVendaEntrada() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    // Rows a new database may already hold are written with "update or insert ... matching", so
    // that SetUp works either way; the plain inserts are rows that belong to these tests alone.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'DÉBITOS') matching (PK)",
        "update or insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'INATIVO') matching (PK)",
        "update or insert into TIPOENDERECO (PK, CODIGOTIPOENDERECO, DESCRICAO) values (4, 4, 'ENTREGA') matching (PK)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (41, 41, 'ANA', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (42, 42, 'BIA', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (43, 43, 'CAIO', 'S', 1)",
    });
    // Customer 10 is made between the two batches because order 50 in the second one refers to
    // him.
    Cliente(10, "CLIENTE");
    // Ten units at 10,00 make the order's 100,00. The delivery row is planned for 11/03/2025, four
    // calendar days or two working days after the issue on Friday 07/03/2025, and the date tests
    // count on that distance.
    Sessao.Executa({
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO, TOTALBRUTO, TOTALLIQUIDO, NUMEROPEDIDOCLIENTE) values (50, 50, 1, 10, 20, 1, '2025-03-07', 100,"
        " 100, 'PC-1')",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FK_GRUPOEMPRESAS) values (60, '5102', 'VENDA',"
        " 'S', 1)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO,"
        " VALORTOTAL) values (500, 50, 1, 60, 10, 10, 10, 100)",
        "insert into ENTREGAPEDIDOVENDA (FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA, DATAPREVISTA)"
        " values (500, 1, 10, '2025-03-11')",
    });
    // The tests that open a new order never type its type; this default, type 20, is where it
    // comes from.
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20");
    GravaIniCliente("Client", "TabelaPreco", "0");
  }
  // GravaRotinas and some tests install an opener that writes to a vector of the test's own stack.
  // The normal opener is put back here, so that no later test calls into a vector that is gone.
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  // The assignment is pasted into the SQL as it is, so one call can set several columns, as in "A
  // = 1, B = 2", and text values bring their own quotes. The reload follows at once, so a form
  // opened next sees the new value.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // A customer of the group in the country; Extra are the ENTIDADES columns set after.
  void Cliente(int Pk, const std::string& Nome, const std::string& Extra = "") {
    // One number serves as key and code of the ENTIDADES row and as key of the CLIENTES row, so a
    // test can type the same number to find the customer.
    const std::string P = std::to_string(Pk);
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (" + P + ", " +
                        P + ", '" + Nome + "', 'S', 1, 1)",
                    "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (" + P + ", " +
                        P + ", 'N', 'S')"});
    // Block, status, credit limit or price table are set by a second statement, so the insert
    // above stays the same for all customers.
    if (!Extra.empty()) Sessao.Executa({"update ENTIDADES set " + Extra + " where PK = " + P});
  }
  // The action is registered before the form is opened and runs while it is open;
  // AbreCadPedidoVenda returns only after the form has been closed. Chave 50 opens the stored
  // order; with 0 the tests go on to click "Inclue". Abriu catches the case in which no window
  // came up and the action, with all its checks, was skipped.
  void NaTela(int Chave, std::function<void(TCadPedidoVenda&)> Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadPedidoVenda&>(F));
      // The form is closed here and not by the action, so an action may return early. It should
      // leave the order saved or cancelled, as closing is not given an answer to any question.
      F.Close();
    });
    AbreCadPedidoVenda(nullptr, Chave, 0, false);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCadPedidoVenda& Tela, const std::string& Botao) {
    // Buttons are found by component name. The check for null comes before the dereference and
    // names the button that is missing.
    auto* B = DriverEntrada::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverEntrada::Clica(*B);
  }
  // The text typed into the field's control (a lookup's edit), left with Tab.
  static void Digita(TCadPedidoVenda& Tela, const std::string& Campo, const std::string& Texto) {
    // The control is found by the field it edits, not by its own name. For a lookup the keys go to
    // its inner edit. Selecting all first makes the typed text replace what is there, and Tab
    // leaves the control, which is when the form validates it.
    TWinControl* C = Tela.ControleDoCampo(Campo);
    ASSERT_NE(C, nullptr) << Campo;
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(C)) C = Lookup->Edit();
    DriverEntrada::Clica(*C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverEntrada::Digita(Texto);
    DriverEntrada::Pressiona(Teclas::VK_TAB);
  }
  // The script keeps every text shown since the test began. A caller notes the count just before
  // the step it looks at and gets here only the texts that came after it; Antes must come from the
  // same script, or the range would start past its end.
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  static std::string Campo(TCadPedidoVenda& Tela, const char* Nome) { return Tela.DataSet().FieldByName(Nome).AsString(); }
  // Every routine opened by name is recorded.
  void GravaRotinas(std::vector<std::string>& Abertas) {
    // The vector is captured by reference and must outlive every opening. Each call becomes one
    // line, the routine's name and its values parted by blanks, numbers written in decimal, such
    // as "AbreCadFormacaoPrecoOrcamento 400 900". The 0 answered stands for nothing chosen.
    DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
      std::string Linha = Rotina;
      for (const auto& Valor : V)
        Linha += " " + (std::holds_alternative<int>(Valor) ? std::to_string(std::get<int>(Valor)) : std::get<std::string>(Valor));
      Abertas.push_back(Linha);
      return 0;
    });
  }
  // The credit window the next customer opens: its wait window runs, then
  // the user reads the customer and his available credit and leaves by Esc.
  void FechaJanelaCredito(std::vector<std::string>& Vistas) {
    // Two openings are prepared in the order they happen: the wait window, whose timer is fired by
    // hand because no real time passes, and then the credit window. They must be registered before
    // the customer is typed.
    Janelas.QuandoAbrir([](TCustomForm& F) { DriverEntrada::Procura<TTimer>(F, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&Vistas](TCustomForm& F) {
      auto* Credito = dynamic_cast<TConLimiteCredito*>(&F);
      ASSERT_NE(Credito, nullptr) << F.Name();
      // The key and the trimmed amount form one text, for example "15 500,00", so a single
      // comparison covers both the customer asked about and the credit shown.
      Vistas.push_back(std::to_string(Credito->PkCliente) + " " + Utf8::Apara(Credito->ENLimiteDisponivel->Text()));
      DriverEntrada::Pressiona(Teclas::VK_ESCAPE);
    });
  }
  // It looks through all windows shown since the test began, so it tells whether the credit window
  // ever opened, not whether it is open now.
  bool MostrouJanelaCredito() const {
    for (const auto& M : Janelas.Mostrados())
      if (M.Classe == "TConLimiteCredito") return true;
    return false;
  }

  // The session is declared first and so built before the window driver and the script and
  // destroyed after them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The item quantity is typed when the store lets it ("EditaQuantidadeItem"
// "S"); otherwise it is read-only and the product's hint tells of F11.
TEST_F(PedidoVendaEntrada, QuantidadeDigitadaQuandoALojaDeixa) {
  // The null case matters as much as 'N': a store that never set the option gets the read-only
  // quantity.
  const struct {
    const char* Valor;
    bool Digitada;
  } Casos[] = {{"'S'", true}, {"'N'", false}, {"null", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Valor);
    Configura("CONFIGURACAOLOJA", std::string("EDITAQUANTIDADEITEM = ") + C.Valor);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      auto* Quantidade = DriverEntrada::Procura<TKvDbEditNum>(Tela, "DBEDQuantidadeItem");
      ASSERT_NE(Quantidade, nullptr);
      EXPECT_EQ(Quantidade->LeReadOnly(), !C.Digitada);
      const std::string Dica = Tela.DBLCFK_GradeProdutos->Edit()->Hint();
      // The hint must name F11 exactly when the quantity is read-only, so one comparison covers
      // both its presence and its absence.
      EXPECT_EQ(Dica.find("- Tecle F11 para editar a Quantidade do Produto") != std::string::npos, !C.Digitada);
    });
  }
}

// The message about a block is shown whether or not the store accepts blocked customers; the
// setting decides only if the customer stays in the field. Its text has the reason's description
// and then the note, and without a note the last line is left out. An inactive customer is either
// refused with a message or reactivated without one.
TEST_F(PedidoVendaEntrada, ValidacaoDoCliente) {
  Cliente(11, "BLOQUEADO", "FK_TIPOBLOQUEIO = 2, OBSERVACAOBLOQUEIO = 'LIGAR'");
  Cliente(12, "SEM OBS", "FK_TIPOBLOQUEIO = 2");
  Cliente(13, "INATIVO", "FK_SITUACAO = 2");
  const struct {
    const char* Caso;
    const char* Codigo;
    const char* Ajuste;
    std::vector<std::string> Mensagens;
    // The customer expected in the field after Tab; an empty text means that the typed code was
    // thrown out again.
    const char* Cliente;
  } Casos[] = {
      {"bloqueado", "11", "ACEITACLIENTEBLOQUEADOORCAMENTO = 'N'", {"Cliente Bloqueado.\rMotivo: DÉBITOS\rLIGAR"}, ""},
      {"bloqueado aceito", "11", "ACEITACLIENTEBLOQUEADOORCAMENTO = 'S'", {"Cliente Bloqueado.\rMotivo: DÉBITOS\rLIGAR"},
       "11"},
      {"sem observação", "12", "ACEITACLIENTEBLOQUEADOORCAMENTO = 'N'", {"Cliente Bloqueado.\rMotivo: DÉBITOS"}, ""},
      {"inativo", "13", "REATIVARCLIENTESAUTOMATICAMENTE = 'N'", {"Cliente Inativo."}, ""},
      {"inativo reativado", "13", "REATIVARCLIENTESAUTOMATICAMENTE = 'S'", {}, "13"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Configura("CONFIGURACAOLOJA", C.Ajuste);
    NaTela(0, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnInclue");
      // Counted after "Inclue", so that only what the customer's validation says is compared.
      const size_t Antes = Roteiro.Textos().size();
      Digita(Tela, "FK_Entidades", C.Codigo);
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_EQ(Campo(Tela, "FK_ENTIDADES"), C.Cliente);
      // The answer is queued before the click, because the cancel asks its question while the
      // click is being handled.
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// Customer 14 is given one of everything the form copies: a price table, a note for the order, a
// seller and a delivery address. Order 50 already has a note and three sellers, the new one among
// them, so the test can tell what is added from what is replaced.
TEST_F(PedidoVendaEntrada, MudancaDeClienteTrazOQueEleTem) {
  Configura("CONFIGURACAOVENDAS", "ATRIBUIVENDEDORDOCLIENTE = 'S'");
  Cliente(14, "NOVO", "FK_TABELAPRECOVENDA = 30");
  Sessao.Executa({
      "update CLIENTES set OBSPEDIDO = 'ENTREGAR CEDO' where FK_ENTIDADES = 14",
      "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (1, 14, 43)",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO,"
      " CIDADE, FK_ESTADOS, CEP, CODIGOMUNICIPIO, CNPJ) values (1, 14, 4, 'RUA B', '10', 'FUNDOS', 'CENTRO', 'SANTOS',"
      " 35, '11010-000', 3548500, '11222333000181')",
      "update PEDIDOVENDA set OBSERVACAO = 'OBS' where PK = 50",
      // The new customer's seller earns 5 % of the item's 100,00.
      "update VENDEDOR set PERCENTUALCOMISSAO = 5 where PK = 43",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, CALCULACOMISSAO)"
      " values (83, '083', 'COMISSIONADO', 'S', 1, 1, 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (830, 83, '083',"
      " 'COMISSIONADO', 'S')",
      "update ITENSPEDIDOVENDA set FK_GRADEPRODUTOS = 830 where PK = 500",
      "update NATUREZAFISCAL set FATURAMENTO = 'S' where PK = 60",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 50, 41)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 50, 42)",
      "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (3, 50, 43)",
  });
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    Digita(Tela, "FK_Entidades", "14");
    EXPECT_EQ(Campo(Tela, "FK_ENTIDADES"), "14");
    // The order's own note stays and the customer's is put below it on a new line; it is not
    // overwritten.
    EXPECT_EQ(Campo(Tela, "OBSERVACAO"), "OBS\r\nENTREGAR CEDO");
    EXPECT_EQ(Campo(Tela, "FK_TABELAPRECO"), "30");
    TKvClientDataSet& V = Tela.Registro.cdsVendedores;
    // Seller 43 was also on the old order, yet there is one row of him afterwards and not two.
    ASSERT_EQ(V.RecordCount(), 1);
    EXPECT_EQ(V.FieldByName("FK_VENDEDOR").AsString(), "43");
    // 5 % of the item's 100,00. The commission is worked out at the change of customer, without
    // the item being touched.
    EXPECT_DOUBLE_EQ(V.FieldByName("VALORCOMISSAO").AsFloat(), 5);
    // The address is copied field by field into the order. The state is stored as key 35 on the
    // customer and arrives as the letters SP; the others keep their text.
    const struct {
      const char *Campo, *Valor;
    } Entrega[] = {{"ENDERECOENTREGA", "RUA B"},        {"NUMEROENTREGA", "10"},
                   {"COMPLEMENTOENDERECOENTREGA", "FUNDOS"}, {"BAIRROENTREGA", "CENTRO"},
                   {"CIDADEENTREGA", "SANTOS"},         {"UFENTREGA", "SP"},
                   {"CEPENTREGA", "11010-000"},
                   {"CODIGOMUNICIPIOENTREGA", "3548500"}, {"CNPJENTREGA", "11222333000181"}};
    for (const auto& E : Entrega) EXPECT_EQ(Campo(Tela, E.Campo), E.Valor) << E.Campo;
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The contact chosen brings its name and department; another customer drops them.
TEST_F(PedidoVendaEntrada, ContatoDoCliente) {
  Cliente(14, "NOVO");
  Sessao.Executa({"insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME, DEPARTAMENTO) values"
                  " (1, 10, 1, 'JOAO', 'COMPRAS')"});
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    // The contact is typed by his code, 1, and belongs to customer 10, the one on the order.
    Digita(Tela, "FK_EntidadesContato", "1");
    EXPECT_EQ(Campo(Tela, "CONTATO") + "/" + Campo(Tela, "DEPARTAMENTOCONTATO"), "JOAO/COMPRAS");
    Digita(Tela, "FK_Entidades", "14");
    // The three fields are joined by slashes, so "//" says that key, name and department are all
    // empty at once.
    EXPECT_EQ(Campo(Tela, "FK_ENTIDADESCONTATO") + "/" + Campo(Tela, "CONTATO") + "/" + Campo(Tela, "DEPARTAMENTOCONTATO"),
              "//");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// "Seleciona" takes one of the customer's delivery addresses; a postal code
// typed fills the street, district, city, state and municipality.
TEST_F(PedidoVendaEntrada, EnderecoDeEntrega) {
  Sessao.Executa({"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, COMPLEMENTO,"
                  " BAIRRO, CIDADE, CEP, CODIGOMUNICIPIO, CNPJ) values (1, 10, 4, 'RUA B', '10', 'FUNDOS', 'CENTRO',"
                  " 'SANTOS', '11010-000', 3548500, '11222333000181')"});
  // The postal code search reads a database of its own. The test builds there the table and the
  // procedure the search calls, with codes stored as eight digits without the hyphen.
  Sessao.ConfiguraCorreio({
      "create table CEP (CEP varchar(8), TIPO varchar(20), LOGRADOURO varchar(100), BAIRRO varchar(60),"
      " CIDADE varchar(60), IBGE integer, UF varchar(2))",
      "insert into CEP values ('01310100', 'Avenida', 'Paulista', 'Bela Vista', 'SAO PAULO', 3550308, 'SP')",
      "create procedure P_PESQUISARCEP (SCEP varchar(20)) returns (STIPO varchar(20), SLOGRADOURO varchar(100),"
      " SBAIRRO varchar(60), SCIDADE varchar(60), ICODIGOIBGE integer, SUF varchar(2)) as begin"
      " for select TIPO, LOGRADOURO, BAIRRO, CIDADE, IBGE, UF from CEP where CEP = :SCEP"
      " into :STIPO, :SLOGRADOURO, :SBAIRRO, :SCIDADE, :ICODIGOIBGE, :SUF do suspend; end",
  });
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    auto* Pagina = DriverEntrada::Procura<TTabSheet>(Tela, "TabEntrega");
    ASSERT_NE(Pagina, nullptr);
    // The page is made active before its button is clicked, as a user would have to do.
    Pagina->PageControl()->SetActivePage(Pagina);
    // The address window is answered by calling the grid's double-click handler on its current
    // row, the only address customer 10 has. This is registered before the click that opens the
    // window.
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto* Grade = DriverEntrada::Procura<TControl>(F, "GrdEnderecos");
      ASSERT_NE(Grade, nullptr);
      Grade->OnDblClick(Grade);
    });
    Clica(Tela, "BtnSelecionaEndereco");
    EXPECT_EQ(Campo(Tela, "ENDERECOENTREGA") + "|" + Campo(Tela, "NUMEROENTREGA") + "|" +
                  Campo(Tela, "COMPLEMENTOENDERECOENTREGA") + "|" + Campo(Tela, "BAIRROENTREGA") + "|" +
                  Campo(Tela, "CIDADEENTREGA") + "|" + Campo(Tela, "CEPENTREGA") + "|" +
                  Campo(Tela, "CODIGOMUNICIPIOENTREGA"),
              "RUA B|10|FUNDOS|CENTRO|SANTOS|11010-000|3548500");
    // The address already there: the search asks before it is done again.
    Roteiro.Responde("Sim");
    // The search writes the kind of street and its name into one field, "Avenida" and "Paulista"
    // giving "Avenida Paulista", and replaces what "Seleciona" had brought.
    Digita(Tela, "CEPEntrega", "01310100");
    EXPECT_EQ(Campo(Tela, "ENDERECOENTREGA") + "|" + Campo(Tela, "BAIRROENTREGA") + "|" + Campo(Tela, "CIDADEENTREGA") +
                  "|" + Campo(Tela, "UFENTREGA") + "|" + Campo(Tela, "CODIGOMUNICIPIOENTREGA"),
              "Avenida Paulista|Bela Vista|SAO PAULO|SP|3550308");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The credit window shown for another customer answers what it shows; the
// store's default customer never opens it.
TEST_F(PedidoVendaEntrada, ClientePadraoNuncaConsultaOCredito) {
  // Customer 10 is made the store's default, so a new order starts with him already in the field,
  // and the credit window is switched on for the others.
  Configura("CONFIGURACAOLOJA", "FK_CLIENTEDEFAULTVENDA = 10, EXIBELIMITECREDITOPEDIDO = 'S'");
  Cliente(15, "OUTRO", "LIMITECREDITO = 800");
  CreditoCliente::Parcela(Sessao, 1, 1, 15, "2026-03-20", "300");
  std::vector<std::string> Vistas;
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(Campo(Tela, "FK_ENTIDADES"), "10");
    // The window's answers are prepared only here, after "Inclue" has put the default customer in:
    // they serve the next opening, which must be customer 15's.
    FechaJanelaCredito(Vistas);
    Digita(Tela, "FK_Entidades", "15");
    // His limit of 800,00 less the open installment of 300,00 leaves 500,00.
    EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(500, 0));
    Digita(Tela, "FK_Entidades", "10");
    // Going back to the default customer does not keep the 500,00 of the one before: the value
    // becomes -1, which no real credit calculation in these tests gives.
    EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(-1, 0));
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  // One entry proves that the window opened once, for customer 15, although the default customer
  // was entered twice.
  EXPECT_EQ(Vistas, (std::vector<std::string>{"15 500,00"}));
  EXPECT_TRUE(MostrouJanelaCredito());
}

// Read silently: a customer over his limit is warned of and the customer
// edit keeps the focus; one with credit left goes on.
TEST_F(PedidoVendaEntrada, CreditoExcedidoAvisaEVoltaAoCliente) {
  // This setting checks the credit without showing the credit window, unlike
  // EXIBELIMITECREDITOPEDIDO in the test before.
  Configura("CONFIGURACAOLOJA", "BLOQUEIAPEDIDOSEMLIMITECREDITO = 'S'");
  // Both customers owe 150,00. A limit of 100,00 is exceeded and the available credit is expected
  // as 0, not as -50; a limit of 200,00 leaves 50.
  const struct {
    int Cliente;
    const char *Nome, *Limite;
    int Disponivel;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {16, "DEVEDOR", "100", 0, {"Cliente com Limite de Crédito excedido.\r\nDEVEDOR"}},
      {18, "PAGADOR", "200", 50, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Cliente(C.Cliente, C.Nome, std::string("LIMITECREDITO = ") + C.Limite);
    CreditoCliente::Parcela(Sessao, C.Cliente, 1, C.Cliente, "2026-03-20", "150");
    NaTela(0, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnInclue");
      const size_t Antes = Roteiro.Textos().size();
      Digita(Tela, "FK_Entidades", std::to_string(C.Cliente));
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(C.Disponivel, 0));
      auto* Edit = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_Entidades"))->Edit();
      // The customer's edit must hold the focus exactly when a message was shown. With credit left
      // the Tab has to move on.
      EXPECT_EQ(Tela.ControleFocado() == Edit, !C.Mensagens.empty());
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
  // Neither customer may have opened the credit window in the whole test, which the list of
  // windows shown can tell afterwards.
  EXPECT_FALSE(MostrouJanelaCredito());
}

TEST_F(PedidoVendaEntrada, DescontoDoPedido) {
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    const size_t Antes = Roteiro.Textos().size();
    // One cent above the order's 100,00, the smallest amount that has to be refused.
    Digita(Tela, "DescontoValor", "100,01");
    EXPECT_EQ(Novas(Antes),
              (std::vector<std::string>{"O valor do desconto não pode ser maior que o total das mercadorias"}));
    // The refused value does not stay in the field, so the percentage typed next starts from a
    // clean order: 10 % of 100,00 is 10,00.
    EXPECT_EQ(Tela.DataSet().FieldByName("DESCONTOVALOR").AsFloat(), 0);
    Digita(Tela, "DescontoPercentual", "10");
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("DESCONTOVALOR").AsFloat(), 10);
    // Antes still dates from before the first discount, so a count of one says that the valid
    // percentage brought no message of its own.
    EXPECT_EQ(Novas(Antes).size(), 1u);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

TEST_F(PedidoVendaEntrada, DatasMovemAsEntregas) {
  // The delivery row keeps its distance from the issue date when that date moves from Friday 07/03
  // to Monday 10/03. In calendar days 11/03 was 4 days off, and 10/03 plus 4 is 14/03. In working
  // days, Saturday and Sunday not counted, it was 2 off, and 10/03 plus 2 is 12/03.
  const struct {
    const char* Caso;
    const char* DiasUteis;
    const char* Esperada;
  } Casos[] = {{"dias corridos", "N", "14/03/2025"}, {"dias úteis", "S", "12/03/2025"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Configura("CONFIGURACAOVENDAS", std::string("PRAZOENTREGAEMDIASUTEIS = '") + C.DiasUteis + "'");
    // Saturday and Sunday are set as days without delivery, on which the second case depends, and
    // EDITADATAPEDIDOVENDA lets the issue date be typed.
    Configura("CONFIGURACAOLOJA", "SABADOUTILENTREGA = 'N', DOMINGOUTILENTREGA = 'N', EDITADATAPEDIDOVENDA = 'S'");
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      const size_t Antes = Roteiro.Textos().size();
      // One day before the issue date of 07/03/2025. The date is refused and the field goes back
      // to null, so the order still has no delivery date when the issue date is changed below.
      Digita(Tela, "DataEntrega", "06/03/2025");
      EXPECT_EQ(Novas(Antes),
                (std::vector<std::string>{"A Data de Entrega não pode ser inferior a Data de Emissão."}));
      EXPECT_TRUE(Tela.DataSet().FieldByName("DATAENTREGA").IsNull());
      Digita(Tela, "DataEmissao", "10/03/2025");
      TKvClientDataSet& E = Tela.Registro.cdsPrazoEntregaItens;
      ASSERT_FALSE(E.IsEmpty());
      EXPECT_EQ(E.FieldByName("DATAPREVISTA").AsString(), C.Esperada);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The plan's due dates count their days from the delivery date, or from
// the issue date while there is none, as either is left changed.
TEST_F(PedidoVendaEntrada, VencimentosSeguemAEntregaOuAEmissao) {
  Configura("CONFIGURACAOLOJA", "EDITADATAPEDIDOVENDA = 'S'");
  // The plan has two installments of 50,00, due 30 and 60 days after the base date. Their due
  // dates are not stored, so what the test reads is what the form worked out.
  Sessao.Executa({"update OPNOTAFISCAL set GERAFINANCEIRO = 'S', DEFINEPARCELAMENTOPEDIDO = 'S' where PK = 20",
                  "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, VALORTOTAL) values (70, 50, 100)",
                  "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
                  " QTDEDIASPARCELA) values (701, 70, 1, 50, 30)",
                  "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
                  " QTDEDIASPARCELA) values (702, 70, 2, 50, 60)"});
  // From 20/03 the 30 and 60 days end on 19/04 and 19/05. In the second case the order has no
  // delivery date and the count starts at the issue date: 10/03 gives 09/04 and 09/05.
  const struct {
    const char *Caso, *Campo, *Data;
    std::vector<std::string> Vencimentos;
  } Casos[] = {{"entrega", "DataEntrega", "20/03/2025", {"19/04/2025", "19/05/2025"}},
               {"emissão sem entrega", "DataEmissao", "10/03/2025", {"09/04/2025", "09/05/2025"}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      // The field to change is part of the case, so the same steps serve both dates; the due dates
      // are recomputed as the field is left.
      Digita(Tela, C.Campo, C.Data);
      std::vector<std::string> Vencimentos;
      TKvClientDataSet& P = Tela.Registro.cdsDefParcelasPedido;
      for (P.First(); !P.Eof(); P.Next()) Vencimentos.push_back(P.FieldByName("DATAVENCIMENTO").AsString());
      EXPECT_EQ(Vencimentos, C.Vencimentos);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// 10 % of the order on goods of 250,00 and a service of 50,00.
TEST_F(PedidoVendaEntrada, DescontoPercentualSobreMercadoriasEServicos) {
  // Item 500 becomes 10 x 25,00 and item 501 is the service. The order's own totals are left at
  // 100, so the expected 30,00 can only come from the items, 250,00 and 50,00 together.
  Sessao.Executa({"update ITENSPEDIDOVENDA set QUANTIDADE = 10, VALORUNITARIOBRUTO = 25, VALORUNITARIO = 25,"
                  " VALORTOTAL = 250 where PK = 500",
                  "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
                  " FK_TIPOPRODUTO) values (85, '085', 'MONTAGEM', 'S', 1, 1, 10)",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values"
                  " (850, 85, '085', 'MONTAGEM', 'S')",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
                  " QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 2, 850, 60, 1, 50, 50, 50)"});
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    Digita(Tela, "DescontoPercentual", "10");
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("DESCONTOVALOR").AsFloat(), 30);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Order 50 already carries the number PC-1, and the question names it. The number belongs to the
// stored order of the same customer's company, while the form here holds a new one.
TEST_F(PedidoVendaEntrada, NumeroDoPedidoDoClienteJaUsado) {
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    size_t Antes = Roteiro.Textos().size();
    // The script's answers are used up in order, one for each question, so each is queued right
    // before the step that asks.
    Roteiro.Responde("Não");
    Digita(Tela, "NumeroPedidoCliente", "PC-1");
    const std::string Pergunta =
        "Número do Pedido do Cliente já informado no Pedido de Venda: 50\rAceita este Número de Pedido do Clinte ?";
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{Pergunta}));
    // After "Não" the focus stays on the number, so the user can correct it.
    EXPECT_EQ(Tela.ActiveControl(), Tela.ControleDoCampo("NumeroPedidoCliente"));
    Antes = Roteiro.Textos().size();
    Roteiro.Responde("Sim");
    // Tab alone, without typing again: the number refused before is still in the edit, and leaving
    // it asks once more.
    DriverEntrada::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{Pergunta}));
    EXPECT_EQ(Campo(Tela, "NUMEROPEDIDOCLIENTE"), "PC-1");
    // Accepted: not asked again while it stays.
    Antes = Roteiro.Textos().size();
    // The same number is typed again after "Sim"; as the value does not change, no second question
    // may come.
    Digita(Tela, "NumeroPedidoCliente", "PC-1");
    EXPECT_TRUE(Novas(Antes).empty());
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Order type 20 is made to generate receivables and to define their plan, and order 50 gets a plan
// header of 100,00 without installments; each case then adds its own.
TEST_F(PedidoVendaEntrada, ChecagensDaGravacao) {
  Sessao.Executa({"update OPNOTAFISCAL set GERAFINANCEIRO = 'S', DEFINEPARCELAMENTOPEDIDO = 'S' where PK = 20",
                  "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, VALORTOTAL) values (70, 50, 100)"});
  // It replaces all installments by the given ones, numbered from 1 with keys from 701 and due
  // every 30 days. The values are pasted into the SQL and so are written with a point.
  const auto Parcelas = [this](std::vector<const char*> Valores) {
    Sessao.Executa({"delete from DEFINICAOPARCELASPEDIDO"});
    int Numero = 0;
    for (const char* V : Valores) {
      ++Numero;
      Sessao.Executa({"insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, VALOR,"
                      " QTDEDIASPARCELA) values (" + std::to_string(700 + Numero) + ", 70, " + std::to_string(Numero) +
                      ", " + V + ", " + std::to_string(30 * Numero) + ")"});
    }
  };
  // An empty Mensagem means that the order is saved, and Pagina is then not looked at. The rounded
  // thirds show the exact comparison: 33,33 + 33,33 + 33,34 is 100,00, while three times 33,33 is
  // 99,99 and stops the save. The same 99,99 goes through when the order type defines no plan.
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    std::vector<const char*> Parcelas;
    std::string Mensagem;
    const char* Pagina;
  } Casos[] = {
      {"parcelas que somam o total", {}, {"33.33", "33.33", "33.34"}, "", ""},
      {"parcelas que não somam", {}, {"33.33", "33.33", "33.33"},
       "Soma das Parcelas: 99,99\r\nDifere do Total a Pagar: 100,00", "TabDefinicaoPagamento"},
      {"tipo sem plano", {"update OPNOTAFISCAL set DEFINEPARCELAMENTOPEDIDO = 'N' where PK = 20"},
       {"33.33", "33.33", "33.33"}, "", ""},
      {"parcelamento obrigatório", {"update OPNOTAFISCAL set PARCELAMENTOOBRIGATORIO = 'S' where PK = 20"}, {},
       "Não foi defindo o parcelamento dos títulos.", "TabDefinicaoPagamento"},
      {"vendedor obrigatório",
       {"update CONFIGURACAOLOJA set VENDEDOROBRIGATORIOPEDIDONOTA = 'S' where FK_EMPRESAS = 1",
        "update CONFIGURACAOLOJA set VARIOSVENDEDORESNOTAPEDIDO = 'S' where FK_EMPRESAS = 1"},
       {"50", "50"}, "Vendedor obrigatório", "TabVendedores"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Every case starts from the same settings: the statements of the case before are still in the
    // database and would otherwise be checked as well. The configuration is loaded once, after the
    // case's own changes.
    Sessao.Executa({"update OPNOTAFISCAL set DEFINEPARCELAMENTOPEDIDO = 'S', PARCELAMENTOOBRIGATORIO = 'N' where PK = 20",
                    "update CONFIGURACAOLOJA set VENDEDOROBRIGATORIOPEDIDONOTA = 'N' where FK_EMPRESAS = 1",
                    "update CONFIGURACAOLOJA set VARIOSVENDEDORESNOTAPEDIDO = 'N' where FK_EMPRESAS = 1"});
    Sessao.Executa(C.Ajustes);
    RecarregaConfiguracaoLoja();
    Parcelas(C.Parcelas);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      const std::vector<std::string> Mensagens = Novas(Antes);
      if (C.Mensagem.empty()) {
        EXPECT_TRUE(Mensagens.empty()) << (Mensagens.empty() ? "" : Mensagens[0]);
        EXPECT_EQ(Tela.Barra().Modo(), 0);
        // It leaves only the action. The order is saved and in browse mode, so there is nothing to
        // cancel, and NaTela still closes the form.
        return;
      }
      EXPECT_EQ(Mensagens, (std::vector<std::string>{C.Mensagem}));
      EXPECT_EQ(Tela.Barra().Modo(), 2);
      auto* Pagina = dynamic_cast<TTabSheet*>(Tela.FindComponent(C.Pagina));
      ASSERT_NE(Pagina, nullptr);
      // A refused save also has to take the user to the place to correct: the page becomes active
      // and the focus goes to its first useful control, the button that adds a seller or the
      // payment condition's edit.
      EXPECT_EQ(Pagina->PageControl()->ActivePage(), Pagina);
      TWinControl* Foco = std::string(C.Pagina) == "TabVendedores"
                              ? static_cast<TWinControl*>(Tela.TbVendedores->BotaoInclue())
                              : Tela.DBLCFK_CondicaoPagamento->Edit();
      EXPECT_EQ(Tela.ControleFocado(), Foco);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

TEST_F(PedidoVendaEntrada, PedidoSemItens) {
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    // With a customer given, the missing items are the one thing left for the save to complain
    // about.
    Digita(Tela, "FK_Entidades", "10");
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Não existem itens para o Pedido."}));
    // Mode 1 is an order being included. The refused save keeps it so, neither stored nor thrown
    // away.
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

TEST_F(PedidoVendaEntrada, CreditoNaGravacaoContaOTotalDoProprioPedido) {
  Configura("CONFIGURACAOLOJA", "BLOQUEIAPEDIDOSEMLIMITECREDITO = 'S'");
  // 5.000,00 less this order's 1.000,00 and an installment of 3.800,00.
  Sessao.Executa({"update ENTIDADES set LIMITECREDITO = 5000 where PK = 10",
                  "update ITENSPEDIDOVENDA set VALORUNITARIOBRUTO = 100, VALORUNITARIO = 100, VALORTOTAL = 1000",
                  "update PEDIDOVENDA set TOTALBRUTO = 1000, TOTALLIQUIDO = 1000"});
  CreditoCliente::Parcela(Sessao, 1, 1, 10, "2026-03-20", "3800");
  // The limit of 5.000,00 less 3.800,00 leaves 1.200,00 for this order, whose old total of
  // 1.000,00 must not be counted against it twice. A freight of 250,00 raises it to 1.250,00 and
  // is refused; 150,00 makes 1.150,00 and passes.
  const struct {
    const char* Frete;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"250,00",
       {"O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: "
        "        1.200,00"}},
      {"150,00", {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Frete);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(1200, 0));
      Digita(Tela, "ValorFrete", C.Frete);
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      // The second case has been saved and there is nothing to cancel; the first is still in edit
      // and goes on to the question.
      if (Tela.Barra().Modo() == 0) return;
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
  // The stored total is that of the second case, so the refused 1.250,00 left no trace.
  EXPECT_EQ(Sessao.Linhas("select TOTALLIQUIDO from PEDIDOVENDA where PK = 50"), (TLinhas{{"1150.00"}}));

  // Moved to another customer: his own credit (5.000,00 less an installment
  // and a cheque), without this order's total.
  Cliente(17, "OUTRO", "LIMITECREDITO = 5000");
  // 5.000,00 less the installment of 4.000,00 and the cheque of 800,00 leaves 200,00. Order 50 is
  // still stored for customer 10, so none of its total is added back for this one.
  CreditoCliente::Parcela(Sessao, 2, 1, 17, "2026-03-20", "4000");
  CreditoCliente::Cheque(Sessao, 1, 17, "800");
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    Digita(Tela, "FK_Entidades", "17");
    EXPECT_EQ(Tela.CreditoDisponivel, TDecimal(200, 0));
    const size_t Antes = Roteiro.Textos().size();
    // The credit is checked against the new customer at the save: the order's 1.150,00 is above
    // his 200,00.
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{
                                "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\n"
                                "Total disponível:           200,00"}));
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Blocking orders above the credit never refuses the store's default
// customer: his order of 100,00 raised to 110,00 by the freight against
// 100,00 available (none left but the order's own total).
TEST_F(PedidoVendaEntrada, ClientePadraoNuncaRecusadoNaGravacao) {
  // With a limit of 50,00 and 200,00 owed nothing is left, and the 100,00 available is the stored
  // total of the order itself. The freight of 10,00 makes 110,00, just enough to be refused for a
  // customer who is not the default.
  Sessao.Executa({"update ENTIDADES set LIMITECREDITO = 50 where PK = 10"});
  CreditoCliente::Parcela(Sessao, 1, 1, 10, "2026-03-20", "200");
  const struct {
    const char* Padrao;
    std::vector<std::string> Mensagens;
    int Modo;
  } Casos[] = {
      {"10", {}, 0},
      {"null",
       {"O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível: "
        "          100,00"},
       2},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Padrao);
    // The first case saves the order with its freight, so the total is set back to 100,00 before
    // the next one; otherwise the second would start with 110,00 as its own total.
    Sessao.Executa({"update PEDIDOVENDA set VALORFRETE = 0, TOTALLIQUIDO = 100 where PK = 50"});
    Configura("CONFIGURACAOLOJA", std::string("BLOQUEIAPEDIDOSEMLIMITECREDITO = 'S', FK_CLIENTEDEFAULTVENDA = ") + C.Padrao);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      Digita(Tela, "ValorFrete", "10,00");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_EQ(Tela.Barra().Modo(), C.Modo);
      if (C.Modo == 0) return;
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

TEST_F(PedidoVendaEntrada, GravacaoPreencheEntregasEMensagemEImprimeONovo) {
  // Printing at the save is switched on for both halves of the test: the change of order 50, which
  // must not print, and the new order, which must.
  Configura("CONFIGURACAOLOJA", "EMITIRPEDIDONAGRAVACAO = 'S'");
  Sessao.Executa({"update PEDIDOVENDA set MENSAGEM = 'NOTA' where PK = 50"});
  std::vector<std::string> Abertas;
  GravaRotinas(Abertas);
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas("select MENSAGEM from PEDIDOVENDA where PK = 50"), (TLinhas{{"NOTA "}}));
  // The row was planned for 11/03/2025. The order has no delivery date, and after the save the row
  // carries the issue date, its quantity still being the item's 10.
  EXPECT_EQ(Sessao.Linhas("select QUANTIDADEPREVISTA, DATAPREVISTA from ENTREGAPEDIDOVENDA"),
            (TLinhas{{"10.000000", "07/03/2025"}}));
  // Saving a change to an order that already existed opens no print routine; only the new order
  // below does.
  EXPECT_TRUE(Abertas.empty());

  int Novo = 0;
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    Digita(Tela, "FK_Entidades", "10");
    Digita(Tela, "DataEntrega", "20/03/2030");
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    // The item is written straight into the dataset, past the item's toolbar and its checks, so it
    // has to be given the order's key and its number by hand. No delivery row is made for it here;
    // the save has to do that.
    I.Append();
    I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODIGOITEM").SetAsInteger(1);
    I.FieldByName("QUANTIDADE").SetAsString("3");
    I.FieldByName("VALORTOTAL").SetAsString("30");
    I.Post();
    // The key is already there while the order is being included. It is kept before the save,
    // because the queries after the form is closed need it.
    Novo = Tela.DataSet().FieldByName("PK").AsInteger();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // The print routine is opened once, its first value being the key of the new order.
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreSelEmissaoPedidoVenda " + std::to_string(Novo) + " 0 0 1"}));
  // The delivery row the save made takes the item's quantity, 3, and the delivery date typed on
  // the header.
  EXPECT_EQ(Sessao.Linhas("select E.QUANTIDADEPREVISTA, E.DATAPREVISTA from ENTREGAPEDIDOVENDA E join ITENSPEDIDOVENDA I"
                          " on I.PK = E.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA = " + std::to_string(Novo)),
            (TLinhas{{"3.000000", "20/03/2030"}}));
}

// Products 80 (price 25,00 in table 30, multiple 5, maximum discount 10 %)
// and 81 (no price), each with its grid item, on the order type 20's nature.
class PedidoVendaItens : public PedidoVendaEntrada {
protected:
  // All the nature columns of order type 20 point to nature 60, so a new item gets it wherever the
  // customer is. Product 080 has a multiple of 5 and a maximum discount of 10 %; tests with other
  // quantities clear the multiple first. 081 has no price row at all.
  void SetUp() override {
    PedidoVendaEntrada::SetUp();
    Sessao.Executa({
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, MULTIPLOPARAVENDA,"
        " PERCDESCONTOMAXIMO) values (80, '080', 'TUBO 1\" PVC', 'S', 1, 1, 5, 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO 1\" PVC', 'TUBO 1\" PVC', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (81, '081', 'QUEIJO', 'S', 1, 1)",
        "update OPNOTAFISCAL set FK_NATUREZACONSUMIDOR = 60, FK_NATUREZAESTADUALSTRIB = 60, FK_NATUREZAINTERESTADUAL = 60,"
        " FK_NATUREZAINTERESTADUALSTRIB = 60, FK_NATUREZAINTERNACIONAL = 60, FK_NATUREZALOCAL = 60, FK_NATUREZAZFM = 60"
        " where PK = 20",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (810, 81, '081', 'QUEIJO', 'QUEIJO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 80, 30, 25, 5)",
        "update PEDIDOVENDA set FK_TABELAPRECO = 30 where PK = 50",
    });
    // The quantity is typed.
    Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'S'");
  }
  // A new item of order 50 with the product typed, left with Tab.
  static void MostraItens(TCadPedidoVenda& Tela) {
    // The items page is made active before anything on it is clicked or typed; the form may be
    // standing on another page.
    auto* Pagina = DriverEntrada::Procura<TTabSheet>(Tela, "TabItens");
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // It expects the stored order in browse mode, as it clicks "Altera" itself. When it returns, a
  // new item is in insert and its product has been left with Tab, so price and nature have been
  // looked up. Windows the product opens must be prepared before the call.
  static void NovoItem(TCadPedidoVenda& Tela, const std::string& Produto) {
    Clica(Tela, "BtnAltera");
    MostraItens(Tela);
    Clica(Tela, "BtnInclueItensPedido");
    ASSERT_TRUE(Tela.Registro.cdsItensPedidoVenda.EmEdicao());
    DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), Produto);
  }
  // The counterpart of Digita for a control already at hand. The item's controls are reached this
  // way, since Digita finds controls through the order's own fields.
  static void DigitaEm(TWinControl& C, const std::string& Texto) {
    DriverEntrada::Clica(C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&C)) Edit->SelectAll();
    DriverEntrada::Digita(Texto);
    DriverEntrada::Pressiona(Teclas::VK_TAB);
  }
  // The result is dereferenced without a check, so Nome must be the name of a control the form
  // has.
  static TWinControl& Controle(TCadPedidoVenda& Tela, const char* Nome) {
    return *DriverEntrada::Procura<TWinControl>(Tela, Nome);
  }
  // It reads the item the dataset stands on, keys and amounts alike as a double. Where the exact
  // cent matters the tests read the field with AsBCD instead.
  static double Item(TCadPedidoVenda& Tela, const char* Campo) {
    return Tela.Registro.cdsItensPedidoVenda.FieldByName(Campo).AsFloat();
  }
  // The cancel of a changed order asks first, so its answer is queued before the click. Tests that
  // do not save the order end with it.
  void Sai(TCadPedidoVenda& Tela) {
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  }
  // Product 80 broken down at 30 % for 100,00, its inputs 081 and 082 (TAMPA).
  void Desmembrado() {
    // The multiple is cleared so that a quantity of 2 stays 2, and at a price of 100,00 the values
    // of the rows can be read as their percentages, 70 and 30.
    Configura("CONFIGURACAOVENDAS", "USADESMEMBRAMENTOPRODUTO = 'S'");
    Sessao.Executa({
        "update PRODUTOS set MULTIPLOPARAVENDA = null, PERCENTUALDESMEMBRO = 30 where PK = 80",
        "update PRECOVENDA set VALOR = 100 where PK = 1",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (82, '082', 'TAMPA', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (820, 82, '082', 'TAMPA', 'TAMPA', 'S')",
        "insert into INSUMOSPOSSIVEISBENEFICIAMENTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO) values (1, 80, 810)",
        "insert into INSUMOSPOSSIVEISBENEFICIAMENTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO) values (2, 80, 820)",
    });
  }
  // The input dialog of the next broken-down item confirmed with the product typed.
  void EscolheInsumo(const char* Produto) {
    // The dialog opens as the product is left, so this is called before NovoItem. Produto is
    // copied into the handler, which runs later than this method.
    Janelas.QuandoAbrir([Produto](TCustomForm& F) {
      auto& Insumo = dynamic_cast<TSelInsumoBeneficiamento&>(F);
      DigitaEm(*Insumo.DBLCInsumo->Edit(), Produto);
      DriverEntrada::Clica(*Insumo.BtnConfirma);
    });
  }
  // On the tab "Desmembramento", the component of the input's row (the last) typed.
  static void TrocaInsumo(TCadPedidoVenda& Tela, const char* Produto) {
    // It leaves the breakdown page active, so a caller goes back with MostraItens before using the
    // item's buttons. End selects the input's row, as typing on the first would meet the product's
    // own.
    auto* Aba = DriverEntrada::Procura<TTabSheet>(Tela, "TabDesmembramento");
    Aba->PageControl()->SetActivePage(Aba);
    DriverEntrada::Clica(*Tela.GrdDesmembroItens);
    DriverEntrada::Pressiona(Teclas::VK_END);
    DigitaEm(*Tela.DBLCFK_GradeProdutoDesmembro->Edit(), Produto);
  }
};

TEST_F(PedidoVendaItens, InclusaoRecusada) {
  // Each case takes away one thing a new item needs. Order 50 already has one item, so a maximum
  // of 1 is reached by the next, while 0 sets no limit.
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    const char* Mensagem;
  } Casos[] = {
      {"sem tipo", {"update PEDIDOVENDA set FK_OPNOTAFISCAL = null where PK = 50"}, "Tipo de Pedido não definido."},
      {"sem cliente", {"update PEDIDOVENDA set FK_ENTIDADES = null where PK = 50"}, "Cliente não definido."},
      {"máximo de itens", {"update CONFIGURACAOLOJA set MAXIMOITENSPORVENDA = 1 where FK_EMPRESAS = 1"},
       "O Máximo de Ítens por Venda foi atingido."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The type, the customer and the maximum are put back before each case, because the changes of
    // the one before are still stored.
    Sessao.Executa({"update PEDIDOVENDA set FK_OPNOTAFISCAL = 20, FK_ENTIDADES = 10 where PK = 50",
                    "update CONFIGURACAOLOJA set MAXIMOITENSPORVENDA = 0 where FK_EMPRESAS = 1"});
    Sessao.Executa(C.Ajustes);
    RecarregaConfiguracaoLoja();
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      MostraItens(Tela);
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnInclueItensPedido");
      EXPECT_EQ(Novas(Antes), (std::vector<std::string>{C.Mensagem}));
      // The refusal comes before an item is opened: the dataset must not be left with an empty row
      // in insert.
      EXPECT_FALSE(Tela.Registro.cdsItensPedidoVenda.EmEdicao());
      Sai(Tela);
    });
  }
}

TEST_F(PedidoVendaItens, PrecoDaTabelaMultiploEValidacoes) {
  // Both the unit price and the discount of the item may be typed here; the test works them
  // against each other.
  Configura("CONFIGURACAOLOJA", "EDITAVALORUNITARIOITEM = 'S', DESCONTOPORITEM = 'S'");
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    NovoItem(Tela, "080");
    EXPECT_EQ(Item(Tela, "FK_GRADEPRODUTOS"), 800);
    EXPECT_EQ(Item(Tela, "CODIGOITEM"), 2);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 25);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIO"), 25);
    // The sales multiple.
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "7");
    // 7 is raised to the next multiple of 5, which is 10, and the total follows the raised
    // quantity: 10 x 25,00 = 250,00. Typing 10 itself below changes nothing.
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 10);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), 250);
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "10");
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 10);
    // A refusal has three effects to check: its message, the field back at Mantido, and the focus
    // still on the control. 12 % is above the product's 10 %, and 26 is above the gross price of
    // 25.
    const struct {
      const char *Controle, *Texto, *Mensagem, *Campo;
      double Mantido;
    } Recusas[] = {
        {"DBEDDescontoItem", "12", "O Desconto aplicado superior ao Desconto Máximo para o Produto.",
         "DESCONTOPERCENTUAL", 0},
        {"DBEDValorUnitarioItem", "26", "o Valor Unitário não pode ser maior que o Valor Unitário Bruto.", "VALORUNITARIO",
         25},
    };
    for (const auto& R : Recusas) {
      SCOPED_TRACE(R.Controle);
      const size_t Antes = Roteiro.Textos().size();
      DigitaEm(Controle(Tela, R.Controle), R.Texto);
      EXPECT_EQ(Novas(Antes), (std::vector<std::string>{R.Mensagem}));
      EXPECT_DOUBLE_EQ(Item(Tela, R.Campo), R.Mantido);
      EXPECT_EQ(Tela.ActiveControl(), &Controle(Tela, R.Controle));
    }
    // Exactly the maximum is accepted: 25,00 less 10 % is 22,50, and ten units make 225,00.
    DigitaEm(Controle(Tela, "DBEDDescontoItem"), "10");
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIO"), 22.5);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), 225);
    // The other direction: a unit price typed sets the percentage, 5,00 off 25,00 being 20 %.
    DigitaEm(Controle(Tela, "DBEDValorUnitarioItem"), "20");
    EXPECT_DOUBLE_EQ(Item(Tela, "DESCONTOPERCENTUAL"), 20);
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGravaItensPedido");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    // Saved; the toolbar goes on with the next item.
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsFloat(), 300);
    // After a save the toolbar has opened item 3 by itself. It has to be cancelled before the
    // order is saved, or an empty item would still be in insert.
    EXPECT_EQ(Item(Tela, "CODIGOITEM"), 3);
    Clica(Tela, "BtnCancelaItensPedido");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, QUANTIDADE, VALORUNITARIOBRUTO, DESCONTOPERCENTUAL, VALORUNITARIO,"
                          " VALORTOTAL from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 50 order by CODIGOITEM"),
            (TLinhas{{"1", "10.000000", "10.000000", "null", "10.000000", "100.00"},
                     {"2", "10.000000", "25.000000", "20.0000", "20.000000", "200.00"}}));
}

// The item's values typed around the half cent, each rounded once, half up:
// 1,005 × 25,00 = 25,125; 0,5 % off 25,00 is 24,875, and 1,005 × 24,88 =
// 25,0044; 24,87 typed is 0,52 % off, and 1,005 × 24,87 = 24,99435.
TEST_F(PedidoVendaItens, ValoresNoMeioCentavo) {
  Configura("CONFIGURACAOLOJA", "EDITAVALORUNITARIOITEM = 'S', DESCONTOPORITEM = 'S'");
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = null where PK = 80"});
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    // The fields are read as decimals and compared exactly; a double could hide an amount that is
    // a fraction of a cent off.
    const auto Exato = [&Tela](const char* Campo) {
      return Tela.Registro.cdsItensPedidoVenda.FieldByName(Campo).AsBCD();
    };
    NovoItem(Tela, "080");
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "1,005");
    EXPECT_EQ(Exato("QUANTIDADE"), TDecimal(1005, 3));
    // TDecimal takes the digits and the number of decimals, so 2513 with 2 is 25,13. As a binary
    // fraction 1,005 lies a little below its value, and rounding that product would give 25,12,
    // which is why the item's amounts must be worked out in decimals.
    EXPECT_EQ(Exato("VALORTOTAL"), TDecimal(2513, 2));
    DigitaEm(Controle(Tela, "DBEDDescontoItem"), "0,5");
    EXPECT_EQ(Exato("VALORUNITARIO"), TDecimal(2488, 2));
    EXPECT_EQ(Exato("VALORTOTAL"), TDecimal(2500, 2));
    DigitaEm(Controle(Tela, "DBEDValorUnitarioItem"), "24,87");
    EXPECT_EQ(Exato("DESCONTOPERCENTUAL"), TDecimal(52, 2));
    EXPECT_EQ(Exato("VALORTOTAL"), TDecimal(2499, 2));
    Clica(Tela, "BtnGravaItensPedido");
    Clica(Tela, "BtnCancelaItensPedido");
    // 100,00 of item 1 and 24,99.
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsBCD(), TDecimal(12499, 2));
    Sai(Tela);
  });
}

// The store's and the product's limits refuse the typed quantity or gross
// price with their messages, the focus kept; the minimum of an item sold
// in the product's package unit is the package's.
TEST_F(PedidoVendaItens, LimitesDaQuantidadeEDoPreco) {
  Configura("CONFIGURACAOLOJA", "EDITAUNIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S'");
  // Product 080 is kept and sold by the unit and packed in boxes of 12, with a minimum price of
  // 2,00 a unit. For an item sold by the box the minimum is therefore 12 x 2,00 = 24,00, and its
  // price is 12 x 25,00 = 300,00.
  Sessao.Executa({
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values (1, 'UN', 'UNIDADE',"
      " 'N', 1)",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values (2, 'CX', 'CAIXA',"
      " 'S', 1)",
      "update PRODUTOS set FK_UNIDADEESTOQUE = 1, FK_UNIDADESAIDA = 1, FK_UNIDADEEMBALAGEM = 2, QTDEEMBALAGEM = 12,"
      " PRECOMINIMO = 2, MULTIPLOPARAVENDA = null where PK = 80",
  });
  // Mantido is the value the field goes back to: 0 for a quantity not yet given, 25 for the price
  // by unit and 300 for the price by box. A limit of 0 is no limit, so each case meets only the
  // one it sets.
  const struct {
    const char* Caso;
    const char* Vendas;
    const char* Unidade;  // typed before, none: the exit unit
    const char* Controle;
    const char* Texto;
    const char* Campo;
    double Mantido;
    const char* Mensagem;
  } Casos[] = {
      {"quantidade máxima", "QTDEMAXIMAVENDA = 8, VALORUNITARIOMAXIMOVENDA = 0", nullptr, "DBEDQuantidadeItem", "9",
       "QUANTIDADE", 0,
       "Quantidade superior à quantidade máxima configurada.\rQuantidade do Item do Pedido: 9,000\r"
       "Quantidade Máxima Configurada: 8,000"},
      {"valor máximo", "QTDEMAXIMAVENDA = 0, VALORUNITARIOMAXIMOVENDA = 30", nullptr, "DBEDValorBrutoItem", "31",
       "VALORUNITARIOBRUTO", 25,
       "Valor superior ao Valor Máximo configurado.\rValor Unitário do Item do Pedido: 31,00\r"
       "Valor Máximo Configurado: 30,00"},
      {"mínimo da unidade", "QTDEMAXIMAVENDA = 0, VALORUNITARIOMAXIMOVENDA = 0", nullptr, "DBEDValorBrutoItem", "1,50",
       "VALORUNITARIOBRUTO", 25,
       "Valor inferior ao Valor Mínimo configurado para este produto.\rValor Unitário do Item do Pedido: 1,50\r"
       "Preco Mínimo Configurado: 2,00"},
      {"mínimo da embalagem", "QTDEMAXIMAVENDA = 0, VALORUNITARIOMAXIMOVENDA = 0", "CX", "DBEDValorBrutoItem", "20",
       "VALORUNITARIOBRUTO", 300,
       "Valor inferior ao Valor Mínimo configurado para este produto.\rValor Unitário do Item do Pedido: 20,00\r"
       "Preco Mínimo Configurado: 24,00"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Configura("CONFIGURACAOVENDAS", C.Vendas);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      NovoItem(Tela, "080");
      // The unit is changed before the count of messages is taken and before the price is typed,
      // so that the price is judged by the box.
      if (C.Unidade) DigitaEm(*Tela.DBLCFK_UnidadeMedida->Edit(), C.Unidade);
      const size_t Antes = Roteiro.Textos().size();
      DigitaEm(Controle(Tela, C.Controle), C.Texto);
      EXPECT_EQ(Novas(Antes), (std::vector<std::string>{C.Mensagem}));
      EXPECT_DOUBLE_EQ(Item(Tela, C.Campo), C.Mantido);
      EXPECT_EQ(Tela.ActiveControl(), &Controle(Tela, C.Controle));
      Sai(Tela);
    });
  }
}

TEST_F(PedidoVendaItens, ProdutoSemPrecoRecusado) {
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    // The count is taken before the item is opened, because the refusal comes while NovoItem
    // leaves the product with Tab.
    const size_t Antes = Roteiro.Textos().size();
    NovoItem(Tela, "081");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Produto 081 sem preço definido para essa Tabela de Preço.\r"
      "Informe-o na tela Produtos, página Preços / Vendas, quadro Preços de Venda: campos Tabela e Valor."}));
    // The focus goes back to the product. ActiveControl gives the lookup as a whole, while
    // ControleFocado, used in other tests, gives the edit inside it.
    EXPECT_EQ(Tela.ActiveControl(), Tela.DBLCFK_GradeProdutos);
    Sai(Tela);
  });
}

TEST_F(PedidoVendaItens, FormulaDoPreco) {
  // The formula takes the place of the table's price of 25,00: a constant gives 150, and
  // PRECOVENDA * 2 reads the table's price and gives 50. A formula that yields a text is reported,
  // and the table's price stays.
  const struct {
    const char* Formula;
    double Bruto;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"150", 150, {}},
      {"PRECOVENDA * 2", 50, {}},
      {"DESCRICAOPRODUTO", 25, {"Erro na Fórmula para Preço."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    // The same formula row is rewritten for each case, and the configuration is loaded again after
    // it, before the form is opened.
    Sessao.Executa({"update or insert into FORMULAS (PK, FORMULA) values (10, '" + std::string(C.Formula) +
                        "') matching (PK)",
                    "update CONFIGURACAOVENDAS set FK_FORMULAPRECONAVENDA = 10 where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      const size_t Antes = Roteiro.Textos().size();
      NovoItem(Tela, "080");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), C.Bruto);
      Sai(Tela);
    });
  }
}

TEST_F(PedidoVendaItens, EtiquetaDeBalanca) {
  // The label's layout, counted from 1: the identifier "2" in place 1, the product's code in
  // places 2 to 4 and the price in places 8 to 12.
  Sessao.Executa({"update or insert into CONFIGURACAOECF (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
                  "update CONFIGURACAOECF set ETIQBALANCAIDENTIFICADOR = '2', ETIQBALANCAINICIOCODPROD = 2,"
                  " ETIQBALANCATAMANHOCODPROD = 3, ETIQBALANCAINICIOPRECO = 8, ETIQBALANCATAMANHOPRECO = 5"
                  " where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  // "2" + the code + blanks up to the price of 12,50, with the check digit python-stdnum computes.
  const auto Etiqueta = [](const std::string& Codigo) { return EtiquetaBalancaEan("2" + Codigo + "000" + "01250"); };
  // The label says 12,50. Product 080 costs 25,00, so the quantity is 12,50 / 25,00 = 0,5, kept
  // although the product is sold by 5. Product 081 has no price, so the label's becomes the price
  // of one unit.
  const struct {
    const char* Codigo;
    double Quantidade, Bruto, Total;
  } Casos[] = {{"080", 0.5, 25, 12.5}, {"081", 1, 12.5, 12.5}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    const std::string Codigo = Etiqueta(C.Codigo);
    // Twelve digits and the check digit; a label of another length would not be read as one, and
    // the checks below would fail for the wrong reason.
    ASSERT_EQ(Codigo.size(), 13u);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      NovoItem(Tela, Codigo);
      EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.FieldByName("CODIGOPRODUTO").AsString(), C.Codigo);
      EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), C.Quantidade);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), C.Bruto);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), C.Total);
      Sai(Tela);
    });
  }
}

// One unit of 080 in stock 1, the first stock of the nature's operation,
// which allows no negative balance; item 2 of order 50 holds 10 of it.
TEST_F(PedidoVendaItens, EstoqueVerificadoPeloAumento) {
  // The one movement is an entry of 1 unit, so 1 is the physical balance of stock 1, and with
  // nothing committed it is the available one too. The product controls its stock, and both the
  // operation and the store refuse a negative balance.
  Sessao.Executa({
      "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
      "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO) values (1, 1, 'N', 'N')",
      "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 60",
      "update PRODUTOS set CONTROLAESTOQUE = 'S', MULTIPLOPARAVENDA = null where PK = 80",
      "update CONFIGURACAOLOJA set PRODUTOSALDONEGATIVOPEDIDO = 'N' where FK_EMPRESAS = 1",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (1, 1, 1, 800, '2025-01-10', 1, 'E', 1, 2, 2)",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE,"
      " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL, DESCRICAOPRODUTO) values (501, 50, 2, 800, 60, 10, 25, 25, 250,"
      " 'TUBO 1\" PVC')",
  });
  RecarregaConfiguracaoLoja();
  // The balances and the quantity, each with the decimals of CasasDecimaisQtdeSaida.
  const auto Mensagem = [](const std::string& Um, const std::string& Zero, const std::string& Quantidade) {
    // One text stands for the physical and the available balance, which are equal as long as
    // nothing is committed. Quantidade is what the operation still needs, not always what was
    // typed.
    return "Saldo do Estoque do produto insuficiente para a operação.\rProduto: 080 - TUBO 1\" PVC\r"
           "Saldo Fisico...........: " + Um + "\rSaldo Empenhado.: " + Zero + "\rSaldo Disponivel....: " + Um +
           "\rPara a Operacao....: " + Quantidade;
  };
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    MostraItens(Tela);
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    // Item 2 is the last, and the item's "Altera" works on the row the dataset stands on.
    I.Last();
    Clica(Tela, "BtnAlteraItensPedido");
    ASSERT_EQ(I.State(), TDataSetState::dsEdit);
    // From 10 to 12: the 2 units more are checked.
    size_t Antes = Roteiro.Textos().size();
    // The item already holds 10, so 12 asks for 2 more against a balance of 1 and is refused, the
    // field going back to 10. The 11 typed below needs just the 1 there is and passes.
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "12");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{Mensagem("1,000", "0,000", "2,000")}));
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 10);
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "11");
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 11);
    Clica(Tela, "BtnCancelaItensPedido");
    // A new item: all of its quantity, in the store's decimals.
    const struct {
      const char* Casas;
      const char *Um, *Zero, *Quantidade;
    } Casas[] = {{"null", "1,000", "0,000", "12,000"}, {"2", "1,00", "0,00", "12,00"}, {"0", "1", "0", "12"}};
    for (const auto& C : Casas) {
      SCOPED_TRACE(C.Casas);
      // The decimals are changed while the form is open, and the next item's message must already
      // use them.
      Configura("CONFIGURACAOLOJA", std::string("CASASDECIMAISQTDESAIDA = ") + C.Casas);
      Clica(Tela, "BtnInclueItensPedido");
      DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), "080");
      // Counted anew after the product is typed, so that only the quantity's message is compared.
      // For a new item it names the whole 12.
      Antes = Roteiro.Textos().size();
      DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "12");
      EXPECT_EQ(Novas(Antes), (std::vector<std::string>{Mensagem(C.Um, C.Zero, C.Quantidade)}));
      // The item is given up on every pass; the next pass starts one of its own.
      Clica(Tela, "BtnCancelaItensPedido");
    }
    Sai(Tela);
  });
}

// Item 1 has no maximum discount; 080's is 10 %.
TEST_F(PedidoVendaItens, DescontoParaTodosRespeitaOMaximo) {
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    NovoItem(Tela, "080");
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "2");
    Clica(Tela, "BtnGravaItensPedido");
    Clica(Tela, "BtnCancelaItensPedido");
    // It stays empty if the dialog does not open, and the comparison below then fails.
    std::string Caption;
    // 15 % is typed for all items. Item 1 has no maximum and takes it: 10 x 8,50 = 85,00. Item 2
    // is held at 10 %: 5 x 22,50 = 112,50. Together they make the 197,50 expected on the order.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Dialogo = dynamic_cast<TAlteraValor&>(F);
      Caption = Dialogo.Caption();
      DigitaEm(*Dialogo.EdValor, "15");
      DriverEntrada::Clica(*Dialogo.BtnConfirma);
    });
    Clica(Tela, "BtnDescontoTodosItens");
    EXPECT_EQ(Caption, "Percentual de Desconto");
    // The order's totals follow; 2 of 080 rose to its multiple 5.
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsFloat(), 197.5);
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, DESCONTOPERCENTUAL, VALORUNITARIO, VALORTOTAL from ITENSPEDIDOVENDA"
                          " where FK_PEDIDOVENDA = 50 order by CODIGOITEM"),
            (TLinhas{{"1", "15.0000", "8.500000", "85.00"}, {"2", "10.0000", "22.500000", "112.50"}}));
}

// 080 is already on item 2 with 5: a new item of it adds its quantity to
// item 2, is a third item, or is refused as it is saved.
TEST_F(PedidoVendaItens, ProdutoRepetido) {
  // The quantity is not typed in these cases, so the new item comes with 1: grouped, item 2 goes
  // from 5 to 6; accepted as a repetition, it becomes item 3 with 1; refused, the items stay as
  // they were.
  const struct {
    const char* Caso;
    const char* Ajuste;
    std::vector<std::string> Mensagens;
    TLinhas Itens;
  } Casos[] = {
      {"agrupado", "LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'S', EDITAQUANTIDADEITEM = 'N'",
       {}, {{"1", "null", "10.000000"}, {"2", "800", "6.000000"}}},
      {"repetido aceito", "LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'N',"
       " EDITAQUANTIDADEITEM = 'N'", {}, {{"1", "null", "10.000000"}, {"2", "800", "5.000000"}, {"3", "800", "1.000000"}}},
      {"repetido recusado", "LANCARPRODUTOREPETIDONOTAPEDIDO = 'N', EDITAQUANTIDADEITEM = 'N'",
       {"Código repetido !!!"}, {{"1", "null", "10.000000"}, {"2", "800", "5.000000"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The order goes back to items 1 and 2 before each case, since the one before was saved with a
    // changed or added item.
    Sessao.Executa({"delete from ITENSPEDIDOVENDA where PK <> 500",
                    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
                    " QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 2, 800, 60, 5, 25, 25,"
                    " 125)"});
    Configura("CONFIGURACAOLOJA", C.Ajuste);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      NovoItem(Tela, "080");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaItensPedido");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      // Whatever the save did, an item is still open, the refused one or the next one the toolbar
      // began, and it has to go before the order can be saved.
      Clica(Tela, "BtnCancelaItensPedido");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE from ITENSPEDIDOVENDA"
                            " where FK_PEDIDOVENDA = 50 order by CODIGOITEM"),
              C.Itens);
  }
}

// F11 opens the quantity that may not be typed; leaving it goes back to the product.
TEST_F(PedidoVendaItens, F11AbreAQuantidade) {
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'N'");
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    MostraItens(Tela);
    Clica(Tela, "BtnInclueItensPedido");
    TWinControl* Produto = Tela.DBLCFK_GradeProdutos->Edit();
    // With the quantity not typed a new item starts with 1, even before its product is chosen.
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 1);
    DriverEntrada::Clica(*Produto);
    DriverEntrada::Digita("080");
    // The function keys have consecutive codes, so F1 + 10 is F11. It is pressed with the product
    // typed but not yet left: the price read below shows that F11 took the product too before
    // moving on.
    DriverEntrada::Pressiona(Teclas::VK_F1 + 10);
    EXPECT_EQ(Tela.ActiveControl(), &Controle(Tela, "DBEDQuantidadeItem"));
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 25);
    DriverEntrada::Digita("3");
    DriverEntrada::Pressiona(Teclas::VK_TAB);
    // The quantity opened by F11 obeys the same rules as a typed one: 3 is raised to the multiple
    // 5, and 5 x 25,00 = 125,00.
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 5);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), 125);
    // Leaving the quantity leads back to the product and not to the next control, ready for the
    // next item.
    EXPECT_EQ(Tela.ControleFocado(), Produto);
    Sai(Tela);
  });
}

// Table 31 sells 080 at 30,00: choosing it prices item 2 again.
TEST_F(PedidoVendaItens, TabelaDePrecoReprecaOsItens) {
  Configura("CONFIGURACAOLOJA", "ALTERATABELAPRECOLCTO = 'S'");
  Sessao.Executa({
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (31, 31, 'ATACADO', 1)",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (2, 80, 31, 30, 5)",
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADE,"
      " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 2, 800, 60, 2, 25, 25, 50)",
  });
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    Digita(Tela, "FK_TabelaPreco", "31");
    // Item 2 becomes 2 x 30,00 = 60,00 and item 1, which has no product to look up, keeps its
    // 100,00. The quantity 2 stays, although 080 is sold by 5, because only the price is renewed.
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsFloat(), 160);
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL from ITENSPEDIDOVENDA"
                          " where FK_PEDIDOVENDA = 50 order by CODIGOITEM"),
            (TLinhas{{"1", "10.000000", "10.000000", "100.00"}, {"2", "30.000000", "30.000000", "60.00"}}));
}

// A nature chosen for the item brings what it says of the total, the receivables and the billing.
TEST_F(PedidoVendaItens, NaturezaEscolhidaTrazSeusDados) {
  // Nature 61 differs from the item's own nature 60 in what it says of the total, so the value
  // read afterwards cannot be left over from the first one.
  Sessao.Executa({"insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO,"
                  " FATURAMENTO, FK_GRUPOEMPRESAS) values (61, '5910', 'BONIFICACAO', 'N', 'N', 'S', 1)"});
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    NovoItem(Tela, "080");
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    DigitaEm(*dynamic_cast<TKvDbLookupComboBox&>(Controle(Tela, "DBLCFK_NaturezaFiscal")).Edit(), "5910");
    EXPECT_EQ(I.FieldByName("FK_NATUREZAFISCAL").AsInteger(), 61);
    // The three answers are joined in the order total, receivables, billing, so "NNS" compares
    // them in one step.
    EXPECT_EQ(I.FieldByName("INCORPORANOTOTAL").AsString() + I.FieldByName("GERAFINANCEIRO").AsString() +
                  I.FieldByName("FATURAMENTO").AsString(),
              "NNS");
    Sai(Tela);
  });
}

// The item's nature lookup offers the natures beginning with "7" for a
// customer abroad, "5" in the company's state or without one, "6" elsewhere:
// a code of another prefix typed is not taken.
TEST_F(PedidoVendaItens, NaturezaPeloLugarDoCliente) {
  Sessao.Executa({"insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, FK_GRUPOEMPRESAS) values (61, '6102',"
                  " 'VENDA FORA', 1)",
                  "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, FK_GRUPOEMPRESAS) values (62, '7102',"
                  " 'VENDA EXTERIOR', 1)",
                  "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
                  "update or insert into PAISES (PK, CODIGOBACEN, NOME) values (2, 6939, 'ZIMBABUE') matching (PK)"});
  // The company's state was changed by SQL after the session had read the company, so it is read
  // again; the lookup compares the customer's state with it.
  KvAmbiente().CarregaEmpresa();
  // The cases build on each other and must stay in this order: no address, then one in the
  // company's state 35, then the same address moved to state 33, and last the customer moved
  // abroad. In the last one the state is still 33, so the country has to weigh more than the
  // state.
  const struct {
    const char* Lugar;
    const char *Aceita, *Recusa;
    int Natureza, Recusada;
  } Casos[] = {
      {"", "5102", "6102", 60, 61},
      {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (1, 10, 2, 35)", "5102",
       "6102", 60, 61},
      {"update ENTIDADESENDERECOS set FK_ESTADOS = 33", "6102", "5102", 61, 60},
      {"update ENTIDADES set FK_PAISES = 2 where PK = 10", "7102", "6102", 62, 61},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lugar);
    // The first case has no statement, as it takes the customer as SetUp left him.
    if (*C.Lugar) Sessao.Executa({C.Lugar});
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      MostraItens(Tela);
      Clica(Tela, "BtnAlteraItensPedido");
      TWinControl& Codigo = *Tela.DBLCFK_NaturezaFiscal->Edit();
      // The code of another prefix is typed first. The item must not take its nature, and the
      // right code typed after it in the same edit must still work.
      DigitaEm(Codigo, C.Recusa);
      EXPECT_NE(Item(Tela, "FK_NATUREZAFISCAL"), C.Recusada);
      DigitaEm(Codigo, C.Aceita);
      EXPECT_EQ(Item(Tela, "FK_NATUREZAFISCAL"), C.Natureza);
      Sai(Tela);
    });
  }
}

// "Estoque [ F12 ]" opens the available products by the order's price table,
// or by its customer with UtilizaCodigoProdutoCliente; the product answered
// starts an item with the quantity to type.
TEST_F(PedidoVendaItens, EstoqueIniciaOItemDoProdutoEscolhido) {
  const struct {
    const char* Ajuste;
    const char* Aberta;
  } Casos[] = {{"UTILIZACODIGOPRODUTOCLIENTE = 'N'", "AbreConProdutosDisponivelVendas 30 0"},
               {"UTILIZACODIGOPRODUTOCLIENTE = 'S'", "AbreConProdutosDisponivelCliente 10"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ajuste);
    Configura("CONFIGURACAOGERAL", C.Ajuste);
    std::vector<std::string> Abertas;
    DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
      std::string Linha = Rotina;
      for (const auto& Valor : V) Linha += " " + std::to_string(std::get<int>(Valor));
      Abertas.push_back(Linha);
      return 800;
    });
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      MostraItens(Tela);
      Clica(Tela, "BtnEstoque");
      // The values tell which query was opened: price table 30 and a 0, or customer 10.
      EXPECT_EQ(Abertas, std::vector<std::string>{C.Aberta});
      TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
      // The answer alone has started a new item, with code and price already looked up and the
      // focus on the quantity.
      EXPECT_EQ(I.State(), TDataSetState::dsInsert);
      EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "080");
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 25);
      EXPECT_EQ(Tela.ActiveControl(), &Controle(Tela, "DBEDQuantidadeItem"));
      Sai(Tela);
    });
  }
}

// "Estoque [ F12 ]" is only for an order being edited: browsing, the button
// is disabled and F12 opens nothing; after "Altera" both open the stock
// query (F12 not from the quantity), and after "Cancela" neither does.
TEST_F(PedidoVendaItens, EstoqueSoComOPedidoEmEdicao) {
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'S'");
  std::vector<std::string> Abertas;
  // This recorder answers 0, so the query opens and no item is started from it; the test can open
  // it again and again.
  GravaRotinas(Abertas);
  const auto Habilitado = [](TCadPedidoVenda& Tela) { return Controle(Tela, "BtnEstoque").Enabled(); };
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    MostraItens(Tela);
    // A click on the grid gives the form the keyboard, so that F12 does not go to an edit with a
    // meaning of its own for it.
    DriverEntrada::Clica(*Tela.GrdItensPedido);
    EXPECT_FALSE(Habilitado(Tela));
    // F1 + 11 is F12. In browse mode nothing may be recorded.
    DriverEntrada::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_TRUE(Abertas.empty());
    Clica(Tela, "BtnAltera");
    MostraItens(Tela);
    DriverEntrada::Clica(*Tela.GrdItensPedido);
    EXPECT_TRUE(Habilitado(Tela));
    DriverEntrada::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Abertas.size(), 1u);
    Clica(Tela, "BtnEstoque");
    // The vector is built of two equal lines: one opening by the key and one by the button, both
    // with the same values.
    EXPECT_EQ(Abertas, (std::vector<std::string>(2, "AbreConProdutosDisponivelVendas 30 0")));
    Clica(Tela, "BtnInclueItensPedido");
    DriverEntrada::Clica(Controle(Tela, "DBEDQuantidadeItem"));
    // From the quantity's edit F12 opens nothing, so the count stays at 2.
    DriverEntrada::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Abertas.size(), 2u);
    Clica(Tela, "BtnCancelaItensPedido");
    EXPECT_TRUE(Habilitado(Tela));
    Sai(Tela);
    // The form is still open and back in browse mode after the cancel, and the button has to
    // follow at once.
    EXPECT_FALSE(Habilitado(Tela));
    DriverEntrada::Clica(*Tela.GrdItensPedido);
    DriverEntrada::Pressiona(Teclas::VK_F1 + 11);
    EXPECT_EQ(Abertas.size(), 2u);
  });
}

// 080 (sold by 5) is on item 2 with 5; with the quantity typed, a new item
// of it left by F11 is grouped into item 2 when its quantity is left,
// whether it was left as it was (0, counted as 1) or typed.
TEST_F(PedidoVendaItens, QuantidadeSempreAgrupaORepetido) {
  Configura("CONFIGURACAOLOJA",
            "LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'S', EDITAQUANTIDADEITEM = 'S'");
  // Left as it is, the quantity counts as 1 and item 2 goes from 5 to 6, 150,00 in all. A typed 3
  // is first raised to the multiple 5 and then added: 10 units, 250,00.
  const struct {
    const char* Digitada;  // nothing: left as it is
    TLinhas Itens;
  } Casos[] = {
      {"", {{"1", "null", "10.000000", "100.00"}, {"2", "800", "6.000000", "150.00"}}},
      {"3", {{"1", "null", "10.000000", "100.00"}, {"2", "800", "10.000000", "250.00"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitada);
    Sessao.Executa({"delete from ITENSPEDIDOVENDA where PK <> 500",
                    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
                    " QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 2, 800, 60, 5, 25, 25,"
                    " 125)"});
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      MostraItens(Tela);
      Clica(Tela, "BtnInclueItensPedido");
      DriverEntrada::Clica(*Tela.DBLCFK_GradeProdutos->Edit());
      DriverEntrada::Digita("080");
      // The product is left by F11 and not by Tab, the way this grouping is meant to be reached.
      DriverEntrada::Pressiona(Teclas::VK_F1 + 10);
      TWinControl& Quantidade = Controle(Tela, "DBEDQuantidadeItem");
      DriverEntrada::Clica(Quantidade);
      // An empty text means that the edit is entered and left without a key, which is not the same
      // as typing nothing into a cleared edit.
      if (*C.Digitada) {
        dynamic_cast<TCustomEdit&>(Quantidade).SelectAll();
        DriverEntrada::Digita(C.Digitada);
      }
      DriverEntrada::Pressiona(Teclas::VK_TAB);
      Clica(Tela, "BtnGravaItensPedido");
      // Grouping may already have closed the new item, so the cancel is clicked only if one is
      // still open.
      if (Tela.Registro.cdsItensPedidoVenda.EmEdicao()) Clica(Tela, "BtnCancelaItensPedido");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORTOTAL from ITENSPEDIDOVENDA"
                            " where FK_PEDIDOVENDA = 50 order by CODIGOITEM"),
              C.Itens);
  }
}

// 080 weighs 2,5 kg gross and 2 kg net a unit; a box of 12 units. The
// weights follow the quantity, and another unit converts them.
TEST_F(PedidoVendaItens, PesosDoItem) {
  Configura("CONFIGURACAOVENDAS", "TOTALIZAPESONOPEDIDO = 'S'");
  Configura("CONFIGURACAOLOJA", "EDITAUNIDADEITEM = 'S'");
  // A box counts as 12 units through the product's conversion, factor 12 multiplied.
  Sessao.Executa({
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values (1, 'UN', 'UNIDADE',"
      " 'N', 1)",
      "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values (2, 'CX', 'CAIXA',"
      " 'N', 1)",
      "update PRODUTOS set PESOBRUTOKG = 2.5, PESOLIQUIDOKG = 2, FK_UNIDADEESTOQUE = 1, FK_UNIDADESAIDA = 1,"
      " MULTIPLOPARAVENDA = null where PK = 80",
      "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO) values"
      " (1, 80, 2, 12, 'M')",
  });
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    NovoItem(Tela, "080");
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "4");
    // 4 units weigh 4 x 2,5 = 10 kg gross and 4 x 2 = 8 kg net. Changed to boxes below, the same 4
    // stand for 48 units, 120 kg and 96 kg.
    EXPECT_DOUBLE_EQ(Item(Tela, "PESOBRUTO"), 10);
    EXPECT_DOUBLE_EQ(Item(Tela, "PESOLIQUIDO"), 8);
    auto* Unidade = DriverEntrada::Procura<TKvDbLookupComboBox>(Tela, "DBLCFK_UnidadeMedida");
    ASSERT_NE(Unidade, nullptr);
    DigitaEm(*Unidade->Edit(), "CX");
    EXPECT_EQ(Item(Tela, "FK_UNIDADEMEDIDA"), 2);
    EXPECT_DOUBLE_EQ(Item(Tela, "PESOBRUTO"), 120);
    EXPECT_DOUBLE_EQ(Item(Tela, "PESOLIQUIDO"), 96);
    Sai(Tela);
  });
}

// Six items typed after order 50's item of 100,00, the second's quantity
// changed and the fourth deleted: the stored totals are the sums by hand,
// 100,00 + 3 x 1,99 + 5 x 3,33 + 7 x 0,07 + 1 x 7,77 + 6 x 2,01 = 142,94;
// a header discount of 10,00 typed first is shared by value, rounded to
// the cent, the last item taking the rest (12,06 would get 0,84, gets 0,85).
TEST_F(PedidoVendaItens, TotaisGravadosSomamOsItensDigitados) {
  const struct {
    const char* Codigo;
    const char* Preco;
    const char* Quantidade;
  } Produtos[] = {{"090", "1.99", "3"},  {"091", "3.33", "3"}, {"092", "0.07", "7"},
                  {"093", "12.50", "2"}, {"094", "7.77", "1"}, {"095", "2.01", "6"}};
  // The products get the keys 90 to 95, their grid items the same number with a 0 behind it, such
  // as 900, and each a price in table 30, the one order 50 uses.
  for (int N = 0; N < 6; ++N) {
    const std::string Pk = std::to_string(90 + N), Codigo = Produtos[N].Codigo;
    Sessao.Executa(
        {"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (" + Pk +
             ", '" + Codigo + "', 'ITEM " + Codigo + "', 'S', 1, 1)",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
         " values (" +
             Pk + "0, " + Pk + ", '" + Codigo + "', 'ITEM " + Codigo + "', 'ITEM " + Codigo + "', 'S')",
         "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + Pk + ", " + Pk + ", 30, " +
             Produtos[N].Preco + ")"});
  }
  const struct {
    const char* Caso;
    const char* Desconto;  // typed on the header, none: no discount
    const char* TotalLiquido;
    // The shares by hand: 10,00 / 142,94 of 100,00 is 7,00, of 5,97 is 0,42, of 16,65 is 1,16, of
    // 0,49 is 0,03 and of 7,77 is 0,54. That makes 9,15, and the last item takes the 0,85 still
    // missing.
    TLinhas Rateio;  // item, total, discount share
  } Casos[] = {
      {"sem desconto",
       nullptr,
       "142.94",
       {{"1", "100.00", "0.00"},
        {"2", "5.97", "0.00"},
        {"3", "16.65", "0.00"},
        {"4", "0.49", "0.00"},
        {"6", "7.77", "0.00"},
        {"7", "12.06", "0.00"}}},
      {"desconto de 10,00",
       "10",
       "132.94",
       {{"1", "100.00", "7.00"},
        {"2", "5.97", "0.42"},
        {"3", "16.65", "1.16"},
        {"4", "0.49", "0.03"},
        {"6", "7.77", "0.54"},
        {"7", "12.06", "0.85"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The first case leaves six stored items, and the shares and the header discount are cleared
    // as well, so both cases start from item 1 alone.
    Sessao.Executa({"delete from ITENSPEDIDOVENDA where PK <> 500",
                    "update ITENSPEDIDOVENDA set DESCONTOPROPORCIONAL = null where PK = 500",
                    "update PEDIDOVENDA set DESCONTOVALOR = null, DESCONTOPERCENTUAL = null where PK = 50"});
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      // The discount is typed while the order has only item 1. The shares checked at the end must
      // therefore have been worked out again as the items came, changed and went.
      if (C.Desconto) Digita(Tela, "DescontoValor", C.Desconto);
      MostraItens(Tela);
      // "Inclue" is clicked once: every save in the loop opens the next item by itself, and the
      // one open after the sixth is cancelled.
      Clica(Tela, "BtnInclueItensPedido");
      for (const auto& P : Produtos) {
        DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), P.Codigo);
        DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), P.Quantidade);
        Clica(Tela, "BtnGravaItensPedido");
      }
      Clica(Tela, "BtnCancelaItensPedido");
      // Item 3 (091) to 5, then item 5 (093) deleted.
      Clica(Tela, "BtnUltimoItensPedido");
      // From item 7, the last, four steps back lead to item 3, product 091.
      for (int Volta = 0; Volta < 4; ++Volta) Clica(Tela, "BtnAnteriorItensPedido");
      Clica(Tela, "BtnAlteraItensPedido");
      DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "5");
      Clica(Tela, "BtnGravaItensPedido");
      Clica(Tela, "BtnUltimoItensPedido");
      // From item 7 two steps back lead to item 5, product 093. Its code is asserted before the
      // deletion, so a change in the navigation cannot delete another item unnoticed. Numbers 6
      // and 7 stay as they are and leave a gap at 5.
      for (int Volta = 0; Volta < 2; ++Volta) Clica(Tela, "BtnAnteriorItensPedido");
      ASSERT_EQ(Tela.Registro.cdsItensPedidoVenda.FieldByName("CODIGOPRODUTO").AsString(), "093");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnExclueItensPedido");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Sessao.Linhas("select TOTALBRUTO, TOTALLIQUIDO from PEDIDOVENDA where PK = 50"),
              (TLinhas{{"142.94", C.TotalLiquido}}));
    EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, VALORTOTAL, coalesce(DESCONTOPROPORCIONAL, 0) from ITENSPEDIDOVENDA"
                            " where FK_PEDIDOVENDA = 50 order by CODIGOITEM"),
              C.Rateio);
  }
}

// With PrazoEntregaSaida the item's single delivery row follows its
// quantity; a second row the dialog adds is left alone and the item's save
// asks, stopping on "Não". The dialog stand-in records its quantities.
// A serial-numbered item whose numbers differ from its quantity stops the
// order's save with the message; as many numbers as units let it through.
TEST_F(PedidoVendaItens, GravacaoConfereOsNumerosDeSerie) {
  Configura("CONFIGURACAOVENDAS", "USANUMEROSERIEVENDAS = 'S'");
  // Item 500 now has 2 units of a product with serial numbers, but only number S1 is tied to it.
  // S2 exists and waits for the second case.
  Sessao.Executa({"update ITENSPEDIDOVENDA set FK_GRADEPRODUTOS = 800, QUANTIDADE = 2, VALORTOTAL = 20 where PK = 500",
                  "update PEDIDOVENDA set TOTALBRUTO = 20, TOTALLIQUIDO = 20 where PK = 50",
                  "update PRODUTOS set CONTROLANUMEROSERIE = 'S' where PK = 80",
                  "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (1, 800, 'S1')",
                  "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE) values (2, 800, 'S2')",
                  "insert into MOVTONUMEROSERIEPRODUTO (PK, FK_NUMEROSERIEPRODUTO, FK_ITENSPEDIDOVENDA) values (1, 1, 500)"});
  // The second case adds the missing number to what the first left, so the order of the two
  // matters. With two numbers for two units the order is saved and is in mode 0.
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    std::vector<std::string> Mensagens;
    int Modo;
  } Casos[] = {
      {"um número para duas unidades", {}, {"Quantidade dos Número Séries diferente da Quantidade do Item."}, 2},
      {"dois números",
       {"insert into MOVTONUMEROSERIEPRODUTO (PK, FK_NUMEROSERIEPRODUTO, FK_ITENSPEDIDOVENDA) values (2, 2, 500)"},
       {},
       0},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(C.Ajustes);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_EQ(Tela.Barra().Modo(), C.Modo);
      // Only the refused order is still in edit and has to be cancelled.
      if (C.Modo != 0) Sai(Tela);
    });
  }
}

TEST_F(PedidoVendaItens, ProgramacaoDeEntregaSegueAQuantidade) {
  Configura("CONFIGURACAOLOJA", "PRAZOENTREGASAIDA = 'S'");
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = null where PK = 80"});
  std::vector<double> Abertas;
  bool AcrescentaLinha = false;
  TAbreManPrazosEntrega Anterior = InstalaAbreManPrazosEntrega(
      [&](TComponent*, TKvClientDataSet& Prazos, const TPrazosEntregaVariante& V) {
        Abertas.push_back(static_cast<double>(V.Quantidade));
        if (!AcrescentaLinha) return;
        Prazos.Append();
        Prazos.FieldByName("CODIGOENTREGA").SetAsInteger(2);
        Prazos.FieldByName("QUANTIDADEPREVISTA").SetAsFloat(5);
        Prazos.FieldByName("DATAPREVISTA").SetAsString("20/03/2025");
        Prazos.Post();
      });
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    NovoItem(Tela, "080");
    TKvClientDataSet& E = Tela.Registro.cdsPrazoEntregaItens;
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "10");
    ASSERT_EQ(E.RecordCount(), 1);
    EXPECT_EQ(E.FieldByName("QUANTIDADEPREVISTA").AsFloat(), 10);
    // Without a delivery date on the order, the row is planned for the order's issue date.
    EXPECT_EQ(E.FieldByName("DATAPREVISTA").AsString(), "07/03/2025");
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "15");
    EXPECT_EQ(E.FieldByName("QUANTIDADEPREVISTA").AsFloat(), 15);
    AcrescentaLinha = true;
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "20");
    AcrescentaLinha = false;
    EXPECT_EQ(E.RecordCount(), 2);
    const size_t Antes = Roteiro.Textos().size();
    Roteiro.Responde("Não");
    Clica(Tela, "BtnGravaItensPedido");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Quantidade Prevista para Entrega diferente da Quantidade do Item."
                                                      " Deseja acertar a definição da Programação de Entrega ?"}));
    // "Não" stops the save and the item stays in insert, still open to correction.
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.State(), TDataSetState::dsInsert);
    Sai(Tela);
  });
  InstalaAbreManPrazosEntrega(Anterior);
  // The dialog was offered once for each quantity left, with that quantity.
  EXPECT_EQ(Abertas, (std::vector<double>{10, 15, 20}));
}

// With no stand-in the item's schedule is the real dialog: issued on the
// order's date with the item's quantity, its lines written back into the
// item's schedule.
TEST_F(PedidoVendaItens, ProgramacaoDeEntregaNoDialogo) {
  Configura("CONFIGURACAOLOJA", "PRAZOENTREGASAIDA = 'S'");
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = null where PK = 80"});
  std::vector<std::string> Linhas;
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    NovoItem(Tela, "080");
    // Registered after the product and before the quantity, whose Tab opens the dialog. The first
    // line comes with the item's 10; changed to 4, the dialog puts the other 6 on a second line.
    // Both texts are recorded for the checks at the end.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TManPrazosEntrega&>(F);
      Linhas.push_back(Utf8::Apara(DriverEntrada::Procura<TCustomEdit>(D, "ENQuantidade1")->Text()));
      DigitaEm(*DriverEntrada::Procura<TWinControl>(D, "ENQuantidade1"), "4");
      Linhas.push_back(Utf8::Apara(DriverEntrada::Procura<TCustomEdit>(D, "ENQuantidade2")->Text()));
      DriverEntrada::Clica(*D.BtnConfirma);
    });
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "10");
    TKvClientDataSet& E = Tela.Registro.cdsPrazoEntregaItens;
    // The rows written back are read from the item's schedule after the dialog has closed: number,
    // date and quantity.
    for (E.First(); !E.Eof(); E.Next())
      Linhas.push_back(E.FieldByName("CODIGOENTREGA").AsString() + " " + E.FieldByName("DATAPREVISTA").AsString() +
                       " " + E.FieldByName("QUANTIDADEPREVISTA").AsString());
    Sai(Tela);
  });
  // Two texts from the dialog and two from the schedule. The count is asserted first because the
  // checks below index the vector.
  ASSERT_EQ(Linhas.size(), 4u);
  EXPECT_EQ(Linhas[0], "10,000");
  EXPECT_EQ(Linhas[1], "6,000");
  // Only the first two and the last two characters are compared, the number and the quantity,
  // which leaves the date between them out of it.
  EXPECT_EQ(Linhas[2].substr(0, 2) + Linhas[2].substr(Linhas[2].size() - 2), "1  4");
  EXPECT_EQ(Linhas[3].substr(0, 2) + Linhas[3].substr(Linhas[3].size() - 2), "2  6");
}

// A serial-numbered item opens its serial numbers as its quantity changes,
// and its save asks while they differ from the quantity, stopping on "Não".
TEST_F(PedidoVendaItens, NumerosDeSerieDiferentesPerguntam) {
  Configura("CONFIGURACAOVENDAS", "USANUMEROSERIEVENDAS = 'S'");
  Sessao.Executa({"update PRODUTOS set CONTROLANUMEROSERIE = 'S', MULTIPLOPARAVENDA = null where PK = 80"});
  // It counts the openings of the serial number window, so the test can tell that leaving the
  // quantity opened it exactly once.
  int Abertos = 0;
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    NovoItem(Tela, "080");
    auto* Botao = DriverEntrada::Procura<TControl>(Tela, "BtnNumeroSerie");
    ASSERT_NE(Botao, nullptr);
    EXPECT_TRUE(Botao->Enabled());
    // Left by "C&ancela", which asks first.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Números de Série do Produto");
      ++Abertos;
      Roteiro.Responde("Sim");
      DriverEntrada::Clica(*DriverEntrada::Procura<TControl>(F, "BtnCancela"));
    });
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "2");
    EXPECT_EQ(Abertos, 1);
    const size_t Antes = Roteiro.Textos().size();
    // No numbers were given for the 2 units, so the item's save asks. "Não" ends the save and
    // leaves the item in insert.
    Roteiro.Responde("Não");
    Clica(Tela, "BtnGravaItensPedido");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Quantidade dos Números de Série diferente da Quantidade do Item."
                                                      " Deseja acertar a definição dos Lotes ?"}));
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.State(), TDataSetState::dsInsert);
    Sai(Tela);
  });
}

// The grid quantities dialog of an item over the form's grid rows: each
// opening answered by the next list of quantities typed down the
// attributes P and G and confirmed (an empty list cancels), counted.
class PedidoVendaGrades : public PedidoVendaItens {
protected:
  // Product 080 gets one grid type with the two attributes P and G, the rows the dialog offers.
  // Its multiple is cleared, so that the quantities typed are not raised.
  void SetUp() override {
    PedidoVendaItens::SetUp();
    Configura("CONFIGURACAOLOJA", "LANCAITENSPEDIDOVENDAPORGRADE = 'S'");
    Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = null where PK = 80",
                    "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'TAMANHO', 1)",
                    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (1, 1, 1, 'P')",
                    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (2, 1, 2, 'G')",
                    "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (1, 80, 1)"});
  }
  // Each answer waits for its opening, after the value dialogs of the one before.
  void DialogosGrade(const std::vector<std::vector<const char*>>& Respostas, size_t Indice = 0) {
    // The recursion ends after the last answer; a further opening would find no handler prepared.
    if (Indice >= Respostas.size()) return;
    // The list is copied into the handler, which runs long after this call. The next opening is
    // registered only at the end of this one, because the value dialogs register theirs in between
    // and the openings are answered in the order they were registered.
    Janelas.QuandoAbrir([this, Respostas, Indice](TCustomForm& Janela) {
      auto& G = dynamic_cast<TLancalQtdesGradePedidoVenda&>(Janela);
      Aberturas.push_back(G.LbValorTotalItem->Caption());
      const std::vector<const char*>& Quantidades = Respostas[Indice];
      if (Quantidades.empty()) DriverEntrada::Clica(*G.BtnCancela);
      if (!Quantidades.empty()) {
        DriverEntrada::Clica(*G.DBGSelQtdeGradeProduto);
        DriverEntrada::Pressiona(Teclas::VK_HOME);
        for (const char* Q : Quantidades) {
          // One value dialog for each Return, registered before the key. No arrow key is pressed
          // between them: the quantities go down the rows by themselves, "4", "6" giving P 4 and G
          // 6.
          Janelas.QuandoAbrir([Q](TCustomForm& Valor) {
            DriverEntrada::Digita(Q);
            DriverEntrada::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
          });
          DriverEntrada::Pressiona(Teclas::VK_RETURN);
        }
        DriverEntrada::Clica(*G.BtnConfirma);
      }
      DialogosGrade(Respostas, Indice + 1);
    });
  }
  std::vector<std::string> Aberturas;  // each opening's item total
};

// The dialog opens after the quantity and from "Seleção Grade"; the item is
// saved only when its grid rows add up to its quantity: cancelled twice it
// is refused, 4 + 6 typed it is saved with them.
TEST_F(PedidoVendaGrades, ItemSoGravaComAGradeIgualAQuantidade) {
  // Each case has two openings, one by leaving the quantity and one by the button. In the second
  // case the cancel of the second opening must not undo the 4 and 6 confirmed in the first.
  // ItemSeguinte is 2 if the item was refused and is still open, 3 if it was saved and the next
  // has begun.
  const struct {
    const char* Caso;
    std::vector<std::vector<const char*>> Respostas;
    std::vector<std::string> Mensagens;
    int ItemSeguinte;
  } Casos[] = {
      {"cancelada", {{}, {}}, {"Quantidade lançada por grade é diferente da quantidade total do item"}, 2},
      {"4 + 6", {{"4", "6"}, {}}, {}, 3},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Aberturas.clear();
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      DialogosGrade(C.Respostas);
      NovoItem(Tela, "080");
      DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "10");
      Clica(Tela, "BtnSelecaoGrade");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaItensPedido");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_EQ(Item(Tela, "CODIGOITEM"), C.ItemSeguinte);
      if (C.ItemSeguinte == 3) {
        Clica(Tela, "BtnCancelaItensPedido");
        Clica(Tela, "BtnGrava");
        EXPECT_EQ(Tela.Barra().Modo(), 0);
      }
      Sai(Tela);
    });
    EXPECT_EQ(Aberturas.size(), 2u);
  }
  // The rows of the one item that was saved; the refused one left none.
  EXPECT_EQ(Sessao.Linhas("select G.FK_ATRIBUTOSTIPOGRADE, G.QUANTIDADE from ITENSPEDIDOVENDAPORGRADE G"
                          " join ITENSPEDIDOVENDA I on I.PK = G.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA = 50"
                          " order by 1"),
            (TLinhas{{"1", "4.000000"}, {"2", "6.000000"}}));
}

// Grid rows typed as decimals add up exactly to the item's quantity: 0,1 +
// 0,2 of 0,3 and 10.000.000,1 + 0,2 of 10.000.000,3 (at 0,01 each) save the
// item with its rows.
TEST_F(PedidoVendaGrades, GradeDecimalIgualAQuantidadeGrava) {
  // Added as doubles, 0,1 and 0,2 give a little more than 0,3 and an equal grid would be refused.
  // The second case does the same with a large quantity, at a price of 0,01 so that the total
  // stays small enough to show.
  const struct {
    const char *Quantidade, *P, *G, *Gravada, *GravadaP, *GravadaG;
    const char* Preco;  // the item's total within its picture
  } Casos[] = {{"0,3", "0,1", "0,2", "0.3", "0.100000", "0.200000", "25"},
               {"10000000,3", "10000000,1", "0,2", "10000000.3", "10000000.100000", "0.200000", "0.01"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Quantidade);
    Sessao.Executa({std::string("update PRECOVENDA set VALOR = ") + C.Preco + " where PK = 1"});
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      // One opening is enough: the quantities are confirmed as the item's quantity is left, and
      // the button is not used.
      DialogosGrade({{C.P, C.G}});
      NovoItem(Tela, "080");
      DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), C.Quantidade);
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaItensPedido");
      EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
      Clica(Tela, "BtnCancelaItensPedido");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
      Sai(Tela);
    });
    EXPECT_EQ(Sessao.Linhas("select G.FK_ATRIBUTOSTIPOGRADE, G.QUANTIDADE from ITENSPEDIDOVENDAPORGRADE G"
                            " join ITENSPEDIDOVENDA I on I.PK = G.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA = 50"
                            " and I.QUANTIDADE = " + std::string(C.Gravada) + " order by 1"),
              (TLinhas{{"1", C.GravadaP}, {"2", C.GravadaG}}));
    // The grid rows go before the item they refer to, and both are deleted so that the next case
    // finds order 50 as it was.
    Sessao.Executa({"delete from ITENSPEDIDOVENDAPORGRADE where FK_ITENSPEDIDOVENDA in"
                    " (select PK from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 50 and FK_GRADEPRODUTOS = 800)",
                    "delete from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 50 and FK_GRADEPRODUTOS = 800"});
  }
}

// "Grava" stops at the first item whose grid rows do not add up: that item
// is changed and its grid dialog opened on its rows.
TEST_F(PedidoVendaGrades, GravacaoAbreAGradeDoItemQueNaoFecha) {
  // The stored rows add up to 4 + 5 = 9 against the item's 10. Item 1 has no product and so no
  // grid to check, which makes item 2 the first that fails.
  Sessao.Executa({
      "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
      " QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 2, 800, 60, 10, 25, 25, 250)",
      "insert into ITENSPEDIDOVENDAPORGRADE (PK, FK_ITENSPEDIDOVENDA, FK_ATRIBUTOSTIPOGRADE, QUANTIDADE)"
      " values (1, 501, 1, 4)",
      "insert into ITENSPEDIDOVENDAPORGRADE (PK, FK_ITENSPEDIDOVENDA, FK_ATRIBUTOSTIPOGRADE, QUANTIDADE)"
      " values (2, 501, 2, 5)",
  });
  std::string Mostradas;
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Janelas.QuandoAbrir([&](TCustomForm& Janela) {
      auto& G = dynamic_cast<TLancalQtdesGradePedidoVenda&>(Janela);
      Mostradas = G.LbValorTotalItem->Caption() + " " + G.LbValorTotalLancado->Caption();
      DriverEntrada::Clica(*G.BtnCancela);
    });
    Clica(Tela, "BtnAltera");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 2);
    // The order's save has itself gone to item 501 and put it in edit. The order stays in mode 2,
    // unsaved.
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.State(), TDataSetState::dsEdit);
    EXPECT_EQ(Item(Tela, "PK"), 501);
    Sai(Tela);
  });
  EXPECT_EQ(Mostradas, "10,000 9,000");  // the store sets no decimals: 3
}

// Without grid entry per item, "Seleção Grade" takes the order's items into
// the grid selection; what the user launches there deletes, changes or
// appends items under "Gerando os itens.", renumbered from 1.
TEST_F(PedidoVendaItens, SelecaoGradeGeraOsItens) {
  // Product 080 has two grid items now, 800 and 801, and the order's item is numbered 4, so that
  // the renumbering from 1 can be seen.
  Sessao.Executa({
      "update PRODUTOS set MULTIPLOPARAVENDA = null where PK = 80",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
      " (801, 80, '080A', 'TUBO AZUL', 'TUBO AZUL', 'S')",
      "update ITENSPEDIDOVENDA set FK_GRADEPRODUTOS = 800, CODIGOITEM = 4 where PK = 500",
  });
  // The order's price of 10,00 differs from the table's 25,00 and shows what was touched: a
  // changed quantity is priced again, 12 x 25,00 = 300,00, while an equal one leaves the item as
  // it was, at 10,00.
  const struct {
    const char* Caso;
    std::vector<std::string> Lancamentos;  // on the grid items 080 then 080A; "" moves down
    TLinhas Itens;
  } Casos[] = {
      {"zero apaga, novo entra", {"0", "", "4"}, {{"1", "801", "4.000000", "25.000000", "100.00"}}},
      {"quantidade muda", {"12"}, {{"1", "800", "12.000000", "25.000000", "300.00"}}},
      {"mesma quantidade fica", {"10"}, {{"1", "800", "10.000000", "10.000000", "100.00"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Espera;
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      MostraItens(Tela);
      // Inside the selection window the product is typed and searched, and then each quantity is
      // launched on the current row: Return opens the value dialog, whose answer is registered
      // just before the key, and an empty text moves down a row.
      Janelas.QuandoAbrir([&](TCustomForm& Form) {
        auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
        DriverEntrada::Clica(*F.DBLCBProduto->Edit());
        DriverEntrada::Digita("080");
        DriverEntrada::Pressiona(Teclas::VK_TAB);
        DriverEntrada::Clica(*F.BtnPesquisa);
        for (const std::string& Quantidade : C.Lancamentos) {
          if (Quantidade.empty()) {
            DriverEntrada::Pressiona(Teclas::VK_DOWN);
            continue;
          }
          Janelas.QuandoAbrir([Quantidade](TCustomForm& Valor) {
            DriverEntrada::Digita(Quantidade);
            DriverEntrada::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
          });
          DriverEntrada::Pressiona(Teclas::VK_RETURN);
        }
        DriverEntrada::Clica(*F.BtnConfirma);
        // The wait window opens after the selection has been confirmed, so its answer is
        // registered last. The text is read first and the timer then fired by hand, which lets the
        // generation of the items run.
        Janelas.QuandoAbrir([&Espera](TCustomForm& Aguarde) {
          Espera = dynamic_cast<TLibAguardeProcessando&>(Aguarde).LblMsg->Caption();
          DriverEntrada::Procura<TTimer>(Aguarde, "Timer")->Dispara();
        });
      });
      Clica(Tela, "BtnSelecaoGrade");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Espera, "Gerando os itens.");
    EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIOBRUTO, VALORTOTAL from"
                            " ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 50 order by CODIGOITEM"),
              C.Itens);
    // The generated items are replaced by the first one, with its number 4 and price 10,00, so
    // every case starts from the same order.
    Sessao.Executa({"delete from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 50",
                    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS,"
                    " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (500, 50, 4,"
                    " 800, 60, 10, 10, 10, 100)"});
  }
}

// A broken-down product: its input picked when the item has no rows, the
// own row at 100 - p and the input's at p of the item's prices; no input
// picked leaves no rows and the item's save refuses it.
TEST_F(PedidoVendaItens, DesmembramentoDoItem) {
  Configura("CONFIGURACAOLOJA", "EDITAVALORUNITARIOITEM = 'S', DESCONTOPORITEM = 'S'");
  Configura("CONFIGURACAOVENDAS", "USADESMEMBRAMENTOPRODUTO = 'S'");
  Sessao.Executa({
      "update PRODUTOS set MULTIPLOPARAVENDA = null, PERCENTUALDESMEMBRO = 30 where PK = 80",
      "update PRECOVENDA set VALOR = 100 where PK = 1",
      "insert into INSUMOSPOSSIVEISBENEFICIAMENTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO) values (1, 80, 810)",
  });
  // At 30 % the price of 100,00 splits into 70 and 30. The discount of 10 % makes them 63 and 27,
  // and the 2 units 126 and 54, together the item's 180,00.
  const struct {
    const char* Caso;
    const char* Insumo;
    TLinhas Linhas;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"insumo escolhido", "081",
       {{"080", "70", "70", "63", "126"}, {"081", "30", "30", "27", "54"}},
       {}},
      {"nenhum insumo", nullptr, {}, {"Desmembramento não definido."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      // The handler is prepared before the product is typed, whose Tab opens the dialog. Without
      // an input in the case it is left by Esc and no rows are made.
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        auto& Insumo = dynamic_cast<TSelInsumoBeneficiamento&>(F);
        if (!C.Insumo) return DriverEntrada::Pressiona(Teclas::VK_ESCAPE);
        DriverEntrada::Clica(*Insumo.DBLCInsumo->Edit());
        DriverEntrada::Digita(C.Insumo);
        DriverEntrada::Pressiona(Teclas::VK_TAB);
        DriverEntrada::Clica(*Insumo.BtnConfirma);
      });
      NovoItem(Tela, "080");
      DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "2");
      DigitaEm(Controle(Tela, "DBEDDescontoItem"), "10");
      TLinhas Linhas;
      TKvClientDataSet& D = Tela.Registro.cdsDesmembroItens;
      for (D.First(); !D.Eof(); D.Next())
        Linhas.push_back({D.FieldByName("CODIGOPRODUTO").AsString(), D.FieldByName("PERCENTUAL").AsString(),
                          D.FieldByName("VALORUNITARIOBRUTO").AsString(), D.FieldByName("VALORUNITARIO").AsString(),
                          D.FieldByName("VALORTOTAL").AsString()});
      EXPECT_EQ(Linhas, C.Linhas);
      // The save with no rows offers the input again.
      if (!C.Insumo) Janelas.QuandoAbrir([](TCustomForm&) { DriverEntrada::Pressiona(Teclas::VK_ESCAPE); });
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaItensPedido");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      Sai(Tela);
    });
  }
}

// The tab "Desmembramento" of a broken-down item: its rows with their values,
// the component typed only on the input's row (the own row keeps its
// product), bringing the input's code and description, the row's description
// typed; stored with the order. An item without breakdown hides the tab.
TEST_F(PedidoVendaItens, AbaDoDesmembramento) {
  Desmembrado();
  // Reading the rows runs the dataset to its end, so the cursor is no longer where the user left
  // it. The steps below select a row in the grid before they type.
  const auto Linhas = [](TCadPedidoVenda& Tela) {
    TLinhas L;
    TKvClientDataSet& D = Tela.Registro.cdsDesmembroItens;
    for (D.First(); !D.Eof(); D.Next())
      L.push_back({D.FieldByName("CODIGOPRODUTO").AsString(), D.FieldByName("DESCRICAO").AsString(),
                   D.FieldByName("PERCENTUAL").AsString(), D.FieldByName("VALORUNITARIO").AsString(),
                   D.FieldByName("VALORTOTAL").AsString()});
    return L;
  };
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    auto* Aba = DriverEntrada::Procura<TTabSheet>(Tela, "TabDesmembramento");
    ASSERT_NE(Aba, nullptr);
    // No item with a breakdown is selected yet, so the tab must be hidden. It shows once product
    // 080 has been taken.
    EXPECT_FALSE(Aba->TabVisible());
    EscolheInsumo("081");
    NovoItem(Tela, "080");
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "2");
    EXPECT_TRUE(Aba->TabVisible());
    Aba->PageControl()->SetActivePage(Aba);
    EXPECT_EQ(Linhas(Tela), (TLinhas{{"080", "TUBO 1\" PVC", "70", "70", "140"}, {"081", "QUEIJO", "30", "30", "60"}}));
    // The own row's component does not take what is typed; the input's does.
    DriverEntrada::Clica(*Tela.GrdDesmembroItens);
    DriverEntrada::Pressiona(Teclas::VK_HOME);
    // 082 is typed on the first row, the product's own, which must go on as 080.
    DigitaEm(*Tela.DBLCFK_GradeProdutoDesmembro->Edit(), "082");
    DriverEntrada::Clica(*Tela.GrdDesmembroItens);
    // From the first row Down leads to the input's, where the same 082 is taken, with its
    // description and without a change in percentage or values.
    DriverEntrada::Pressiona(Teclas::VK_DOWN);
    DigitaEm(*Tela.DBLCFK_GradeProdutoDesmembro->Edit(), "082");
    EXPECT_EQ(Linhas(Tela), (TLinhas{{"080", "TUBO 1\" PVC", "70", "70", "140"}, {"082", "TAMPA", "30", "30", "60"}}));
    DriverEntrada::Clica(*Tela.GrdDesmembroItens);
    DriverEntrada::Pressiona(Teclas::VK_END);
    // The description of the input's row can be typed over what the component brought.
    DigitaEm(*Tela.DBMDescricaoDesmembro, "TAMPA AZUL");
    MostraItens(Tela);
    Clica(Tela, "BtnGravaItensPedido");
    Clica(Tela, "BtnCancelaItensPedido");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    // Item 1 has no breakdown.
    Clica(Tela, "BtnPrimeiroItensPedido");
    // The tab follows the item the dataset stands on, also in browse mode: hidden on item 1, shown
    // again on the last.
    EXPECT_FALSE(Aba->TabVisible());
    Clica(Tela, "BtnUltimoItensPedido");
    EXPECT_TRUE(Aba->TabVisible());
  });
  EXPECT_EQ(Sessao.Linhas("select G.CODIGOPRODUTO, D.DESCRICAO, D.PERCENTUAL, D.VALORTOTAL from DESMEMBROITENSPEDVENDA D"
                          " join GRADEPRODUTO G on G.PK = D.FK_GRADEPRODUTO join ITENSPEDIDOVENDA I on I.PK ="
                          " D.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA = 50 order by G.CODIGOPRODUTO"),
            (TLinhas{{"080", "TUBO 1\" PVC", "70.00", "140.00"}, {"082", "TAMPA AZUL", "30.00", "60.00"}}));
}

// With EditaDescricaoItem the item's description is typed: the own
// product's breakdown row follows it, the input's row keeps its own; both
// stored. Without it the description may not be typed.
TEST_F(PedidoVendaItens, DescricaoDoItemNoDesmembramento) {
  Desmembrado();
  // The same text is typed in both cases. With "N" it must leave no trace, and the product's own
  // description is stored on the item and on its row.
  const struct {
    const char* Edita;
    TLinhas Gravadas;
  } Casos[] = {
      {"S", {{"TUBO CORTADO", "TUBO CORTADO"}, {"TUBO CORTADO", "QUEIJO"}}},
      {"N", {{"TUBO 1\" PVC", "TUBO 1\" PVC"}, {"TUBO 1\" PVC", "QUEIJO"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Edita);
    // The breakdown rows are deleted before the items they refer to.
    Sessao.Executa({"delete from DESMEMBROITENSPEDVENDA", "delete from ITENSPEDIDOVENDA where PK <> 500"});
    Configura("CONFIGURACAOLOJA", std::string("EDITADESCRICAOITEM = '") + C.Edita + "'");
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      EscolheInsumo("081");
      NovoItem(Tela, "080");
      DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "2");
      DigitaEm(Controle(Tela, "DBEDDescricaoItem"), "TUBO CORTADO");
      Clica(Tela, "BtnGravaItensPedido");
      Clica(Tela, "BtnCancelaItensPedido");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    // Sorted by falling percentage, the own product's row of 70 comes first and the input's of 30
    // second.
    EXPECT_EQ(Sessao.Linhas("select I.DESCRICAOPRODUTO, D.DESCRICAO from DESMEMBROITENSPEDVENDA D join ITENSPEDIDOVENDA I"
                            " on I.PK = D.FK_ITENSPEDIDOVENDA order by D.PERCENTUAL desc"),
              C.Gravadas);
  }
}

// The item's user fields open only for a product that uses them; what is
// typed there is written with the item and stored with the order.
TEST_F(PedidoVendaItens, CamposDoUsuarioGravadosComOItem) {
  // The definition named "Cor" gives the page an edit named EditCor, which is how the test finds
  // it.
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = null where PK = 80",
                  "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO,"
                  " CRIA) values (701, 7, 70, 'Cor', 'MODELAGEMDINAMICA', 'Cor', 1, 'S')"});
  const struct {
    const char* Caso;
    const char* Usa;
    bool Aberto;
    TLinhas Gravados;
  } Casos[] = {
      {"produto com campos", "S", true, {{"AZUL"}}},
      {"produto sem campos", "N", false, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The product's flag is set and the stored values and added items are removed, the values
    // first, so that what is read at the end belongs to the case.
    Sessao.Executa({std::string("update PRODUTOS set USAMODELAGEMDINAMICA = '") + C.Usa + "' where PK = 80",
                    "delete from MD_ITENSPEDIDOVENDA",
                    "delete from ITENSPEDIDOVENDA where PK <> 500"});
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      NovoItem(Tela, "080");
      DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "10");
      auto* Pagina = DriverEntrada::Procura<TTabSheet>(Tela, "TabCaracteristicas");
      Pagina->PageControl()->SetActivePage(Pagina);
      auto* Cor = dynamic_cast<TWinControl*>(Pagina->FindComponent("EditCor"));
      ASSERT_NE(Cor, nullptr);
      // The edit exists in both cases, as it is made from the definition; the product decides only
      // whether it is enabled.
      EXPECT_EQ(Cor->Enabled(), C.Aberto);
      if (C.Aberto) DigitaEm(*Cor, "AZUL");
      MostraItens(Tela);
      Clica(Tela, "BtnGravaItensPedido");
      Clica(Tela, "BtnCancelaItensPedido");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    // A product without user fields stores no value for 701, not an empty one.
    EXPECT_EQ(Sessao.Linhas("select M.CARACTER from MD_ITENSPEDIDOVENDA M join ITENSPEDIDOVENDA I on I.PK ="
                            " M.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA = 50 and M.FK_CAMPOSMD = 701"),
              C.Gravados);
  }
}

// User fields whose formulas read the item: recomputed as the quantity is
// left changed and as the breakdown's component is set or changed, and
// stored with the item.
TEST_F(PedidoVendaItens, CamposDoUsuarioSeguemOItem) {
  Desmembrado();
  // Two fields with formulas: a numeric one, twice the item's quantity, and a text one with the
  // description of the breakdown's input.
  Sessao.Executa({"update PRODUTOS set USAMODELAGEMDINAMICA = 'S' where PK = 80",
                  "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO,"
                  " FORMULA, CRIA, TABORDER) values (702, 7, 71, 'Metros', 'MODELAGEMDINAMICA', 'Metros', 2,"
                  " 'QuantidadeItem * 2', 'S', 1)",
                  "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO,"
                  " FORMULA, CRIA, TABORDER) values (703, 7, 72, 'Componente', 'MODELAGEMDINAMICA', 'Componente', 1,"
                  " 'DESCRICAOPRODUTODESMEMBRO', 'S', 2)"});
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    // The edits are looked up once, before there is an item, and the pointers are used to the end;
    // the fields change their contents and not their controls.
    auto* Pagina = DriverEntrada::Procura<TTabSheet>(Tela, "TabCaracteristicas");
    auto* Metros = dynamic_cast<TKvEditNum*>(Pagina->FindComponent("EditMetros"));
    auto* Componente = dynamic_cast<TKvEditChar*>(Pagina->FindComponent("EditComponente"));
    ASSERT_NE(Metros, nullptr);
    ASSERT_NE(Componente, nullptr);
    EscolheInsumo("081");
    NovoItem(Tela, "080");
    // The input chosen in the dialog has already filled the field, before any quantity is typed.
    EXPECT_EQ(Componente->Text(), "QUEIJO");
    // Two quantities one after the other, 3 giving 6 and 5 giving 10, show that the formula runs
    // at every change and not only the first time.
    const struct {
      const char* Quantidade;
      double Metros;
    } Quantidades[] = {{"3", 6}, {"5", 10}};
    for (const auto& Q : Quantidades) {
      SCOPED_TRACE(Q.Quantidade);
      DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), Q.Quantidade);
      EXPECT_DOUBLE_EQ(Metros->LeAsFloat(), Q.Metros);
    }
    // Only the input changes here, not the quantity; the text field has to follow it all the same.
    TrocaInsumo(Tela, "082");
    EXPECT_EQ(Componente->Text(), "TAMPA");
    MostraItens(Tela);
    Clica(Tela, "BtnGravaItensPedido");
    Clica(Tela, "BtnCancelaItensPedido");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // A numeric field is stored in NUMERICO and a text in CARACTER, the other column staying null.
  // 10 and TAMPA are the last values shown, not the first.
  EXPECT_EQ(Sessao.Linhas("select M.FK_CAMPOSMD, M.NUMERICO, M.CARACTER from MD_ITENSPEDIDOVENDA M join ITENSPEDIDOVENDA I"
                          " on I.PK = M.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA = 50 order by M.FK_CAMPOSMD"),
            (TLinhas{{"702", "10.000000", "null"}, {"703", "null", "TAMPA"}}));
}

// A definition named after the gross price makes its control read-only; a formula field without an edit named VALORUNITARIOBRUTO prices
// the item as its quantity is left, and the price is stored.
TEST_F(PedidoVendaItens, CamposDoUsuarioNosValoresDoItem) {
  // Neither definition creates an edit of its own. Number 705 bears the name of the gross price
  // and computes it as three times the quantity.
  Sessao.Executa({"update PRODUTOS set USAMODELAGEMDINAMICA = 'S', MULTIPLOPARAVENDA = null where PK = 80",
                  "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO,"
                  " CRIA, LABEL) values (704, 7, 73, 'Metros', 'Quantidade', 'Metros', 2, 'N', 'Metros')",
                  "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO,"
                  " FORMULA, CRIA, EDITA, LABEL) values (705, 7, 74, 'Preço', 'ValorUnitarioBruto', 'ValorUnitarioBruto',"
                  " 2, 'QuantidadeItem * 3', 'N', 'N', 'Preço por Metro')"});
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    // The gross price is read-only: the tab passes over it.
    EXPECT_TRUE(Controle(Tela, "DBEDQuantidadeItem").TabStop());
    EXPECT_FALSE(Controle(Tela, "DBEDValorBrutoItem").TabStop());
    NovoItem(Tela, "080");
    // As the product is taken the price is still the table's 25,00; the formula runs when the
    // quantity is left, 4 x 3 = 12, and the unit price and the total of 48,00 follow.
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 25);
    DigitaEm(Controle(Tela, "DBEDQuantidadeItem"), "4");
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 12);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIO"), 12);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTAL"), 48);
    Clica(Tela, "BtnGravaItensPedido");
    Clica(Tela, "BtnCancelaItensPedido");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas("select QUANTIDADE, VALORUNITARIOBRUTO, VALORTOTAL from ITENSPEDIDOVENDA where PK <> 500"),
            (TLinhas{{"4.000000", "12.000000", "48.00"}}));
}

// "Form. Preço", with UsaCustoItemOrcamento, opens the price formation of
// the quotation item the order's item came from.
TEST_F(PedidoVendaItens, FormacaoDePrecoDoItemDoOrcamento) {
  // Quotation 400 with its item 900 is tied to order item 500, and the order to the quotation. The
  // routine needs both keys, and "400 900" is what it must be opened with.
  Sessao.Executa({
      "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOORCAMENTO, DATAEMISSAO)"
      " values (400, 400, 1, 10, 20, 2, current_date)",
      "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE) values (900, 400, 1, 10)",
      "insert into ITENSORCAMITENSPEDVENDA (PK, FK_ITENSORCAMENTO, FK_ITENSPEDIDOVENDA, QUANTIDADE) values (1, 900, 500, 10)",
      "update PEDIDOVENDA set FK_ORCAMENTO = 400 where PK = 50",
  });
  const struct {
    const char* Usa;
    bool Habilitado;
    std::vector<std::string> Abertas;
  } Casos[] = {{"S", true, {"AbreCadFormacaoPrecoOrcamento 400 900"}}, {"N", false, {}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Usa);
    Configura("CONFIGURACAOVENDAS", std::string("USACUSTOITEMORCAMENTO = '") + C.Usa + "'");
    std::vector<std::string> Abertas;
    // Each case has its own list, and the opener is installed again for it, so nothing of the case
    // before is counted.
    GravaRotinas(Abertas);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnAltera");
      MostraItens(Tela);
      EXPECT_EQ(Tela.BtnFormacaoPreco->Enabled(), C.Habilitado);
      // The button is clicked in both cases; disabled, it must open nothing.
      Clica(Tela, "BtnFormacaoPreco");
      Sai(Tela);
    });
    EXPECT_EQ(Abertas, C.Abertas);
  }
}

}  // namespace

// The cases and their checks are shared with other screens. This test only sets the decimals,
// opens an item and hands over the three edits and the item's dataset by name.
TEST_F(PedidoVendaItens, CasasDecimaisDaLoja) {
  for (const TCasoCasasDecimais& C : CasosCasasDecimais) {
    SCOPED_TRACE(C.Atribuicao);
    Configura("CONFIGURACAOLOJA", std::string("EDITAVALORUNITARIOITEM = 'S', ") + C.Atribuicao);
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      NovoItem(Tela, "080");
      ConfereCasasDecimais({.Quantidade = Controle(Tela, "DBEDQuantidadeItem"),
                            .Bruto = Controle(Tela, "DBEDValorBrutoItem"),
                            .Unitario = Controle(Tela, "DBEDValorUnitarioItem"),
                            .Itens = Tela.Registro.cdsItensPedidoVenda},
                           C);
      Sai(Tela);
    });
  }
}

// With the store's settings of a new database (the quantity not typed) an
// item typed and left in insert: Alt+G asks about it and "Sim" posts it
// without opening the next item, and the order is stored with it; a second
// Alt+G finds the order saved.
TEST_F(PedidoVendaItens, ItemConfirmadoNaGravacaoFicaNoPedido) {
  // A new order takes its price table from the customer, so customer 10 is given table 30;
  // otherwise product 080 would have no price in it.
  Sessao.Executa({"update ENTIDADES set FK_TABELAPRECOVENDA = 30 where PK = 10",
                  "update PRODUTOS set MULTIPLOPARAVENDA = null where PK = 80"});
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = null");
  int Novo = 0;
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    // The new order's key is kept while the form is open, for the query after it.
    Novo = Tela.DataSet().FieldByName("PK").AsInteger();
    Digita(Tela, "FK_Entidades", "10");
    MostraItens(Tela);
    Clica(Tela, "BtnInclueItensPedido");
    DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), "080");
    // The product has been left and the item is still in insert, the state Alt+G has to deal with.
    ASSERT_TRUE(Tela.TBarDItensPedido->EditandoItem());
    size_t Antes = Roteiro.Textos().size();
    Roteiro.Responde("Sim");
    DriverEntrada::Pressiona('G', ssAlt);
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{"As informações de Itens não foram salvas. Deseja salvá-las ?"});
    EXPECT_FALSE(Tela.TBarDItensPedido->EditandoItem());
    // One record and nothing in edit: the item was posted and the toolbar did not open a second
    // one, as it does after its own save button.
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.RecordCount(), 1);
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    Antes = Roteiro.Textos().size();
    DriverEntrada::Pressiona('G', ssAlt);
    // The second Alt+G has nothing to save, so it must ask nothing and leave the form in browse
    // mode.
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORTOTAL from ITENSPEDIDOVENDA"
                          " where FK_PEDIDOVENDA = " +
                          std::to_string(Novo)),
            (TLinhas{{"1", "800", "1.000000", "25.00"}}));
}

// The quantity typed in its box and the item posted from there, whichever
// way: the item is stored with the quantity and its total, 10 × 25,00 =
// 250,00, and the order's totals with it.
TEST_F(PedidoVendaItens, QuantidadeDigitadaEntraNoTotalAoPostarOItem) {
  Sessao.Executa({"update ENTIDADES set FK_TABELAPRECOVENDA = 30 where PK = 10"});
  const auto GravaItem = [](TCadPedidoVenda& Tela) { Clica(Tela, "BtnGravaItensPedido"); };
  const struct {
    const char* Caso;
    // The way the item is posted, run while the quantity's edit still has the focus and the typed
    // 10 has not been left.
    std::function<void(TCadPedidoVenda&, TRoteiroInteracao&)> Posta;
  } Casos[] = {
      {"Alt+G do pedido",
       [](TCadPedidoVenda&, TRoteiroInteracao& R) {
         R.Responde("Sim");
         DriverEntrada::Pressiona('G', ssAlt);
       }},
      {"Grava do item", [&](TCadPedidoVenda& Tela, TRoteiroInteracao&) { GravaItem(Tela); }},
      {"Enter e Grava do item",
       [&](TCadPedidoVenda& Tela, TRoteiroInteracao&) {
         DriverEntrada::Pressiona(Teclas::VK_RETURN);
         GravaItem(Tela);
       }},
      {"clique no preço e Grava do item",
       [&](TCadPedidoVenda& Tela, TRoteiroInteracao&) {
         DriverEntrada::Clica(Controle(Tela, "DBEDValorUnitarioItem"));
         GravaItem(Tela);
       }},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    int Novo = 0;
    NaTela(0, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnInclue");
      Novo = Tela.DataSet().FieldByName("PK").AsInteger();
      Digita(Tela, "FK_Entidades", "10");
      MostraItens(Tela);
      Clica(Tela, "BtnInclueItensPedido");
      DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), "080");
      TWinControl& Quantidade = Controle(Tela, "DBEDQuantidadeItem");
      DriverEntrada::Clica(Quantidade);
      dynamic_cast<TCustomEdit&>(Quantidade).SelectAll();
      // No Tab follows. The dataset may still hold the old quantity, and each of the ways has to
      // take the typed one before it posts the item.
      DriverEntrada::Digita("10");
      C.Posta(Tela, Roteiro);
      // Alt+G has saved the order with the item; the item's own button has not, so the order is
      // saved here by the same key, with an answer ready for the question about the open item.
      if (Tela.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        DriverEntrada::Pressiona('G', ssAlt);
      }
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Sessao.Linhas("select QUANTIDADE, VALORUNITARIO, VALORTOTAL from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " +
                            std::to_string(Novo)),
              (TLinhas{{"10.000000", "25.000000", "250.00"}}));
    // The order's totals must have been formed with the typed quantity as well; a total taken
    // before it was read would differ from the item's 250,00.
    EXPECT_EQ(Sessao.Linhas("select TOTALBRUTO, TOTALLIQUIDO from PEDIDOVENDA where PK = " + std::to_string(Novo)),
              (TLinhas{{"250.00", "250.00"}}));
  }
}
