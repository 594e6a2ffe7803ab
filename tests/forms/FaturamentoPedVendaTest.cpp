// The batch invoicing of sales orders on a real database, driven by keys and
// clicks: the orders listed by the three situation boxes, the marks kept in
// marking order across refreshes and lost by an order that left the list,
// the marked total, F5 at most once a second by an injected clock, the timer
// stopped while a button's form is open, and F12 making the marked orders'
// invoices in one transaction with their messages' macros and, on a series
// of model 22, their authentication; a refused run keeps the marks.
#include "forms/vendas/FaturamentoPedVenda.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Repeticao.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/DefinePagtoPedidoVenda.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "regras/faturamento/RotinasNota.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverFaturamento = TDriverSemJanela;

// Series 61 (the station's) numbering from 51 on the text form 1; operation
// 901, nature 901 (invoices), product 901. Customer 8 billed in SP and
// customer 9 in RJ, each with the fiscal message "Para [[UFDESTINATARIO]]
// [[CODIGOMOTIVOISENCAOICMS]]" and exemption reasons 3 and 1. Company 1's
// orders (key = number, situation, net total, customer): 1 (1, 10.00, 8),
// 4 (4, 25.50, 8), 7 (7, 12.25, 8), 15 (2, 60.00, 8), 22 (2, 40.00, 9), 3
// (3, 10.00), 30 (2, 0.00); company 2's order 50 (2, 10.00). Orders 15 and
// 22 have one item each (1 × 60.00 and 2 × 20.00).
class FaturamentoPedVendaTela : public ::testing::Test {
protected:
  void SetUp() override {
    const auto Estado = [](const char* Sigla) {
      return std::string("(select PK from ESTADOS where SIGLAESTADOS = '") + Sigla + "')";
    };
    std::vector<std::string> Sql = {
        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, NFSPRENUMERADA) values (1, 1, 1, 'N')",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL,"
        " ULTIMONUMERO, ATIVO) values (61, 1, 61, 'SERIE 61', 1, 'S', 51, 'S')",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, APROVACAOPEDIDOVENDA, USACONFIRMACAOENTREGA)"
        " values (1, 1, 'N', 'N') matching (FK_EMPRESAS)",
        "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO) values (901, 1, 901, 'VENDA', 'S')",
        "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (901, 'S')",
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (901, 'UN')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (901, 'P901', 'PRODUTO', 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (901, 901, 'P901')",
        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (8, 1, 8, 'CLIENTE DE CAMPINAS', 'S')",
        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (9, 1, 9, 'CLIENTE DO RIO', 'S')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
        " FK_ESTADOS, CODIGOMUNICIPIO) values (801, 8, 1, 'RUA UM', '1', 'CENTRO', 'CAMPINAS', '13010-000', " +
            Estado("SP") + ", 3509502)",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
        " FK_ESTADOS, CODIGOMUNICIPIO) values (901, 9, 1, 'RUA DOIS', '2', 'CENTRO', 'RIO DE JANEIRO', '20010-000', " +
            Estado("RJ") + ", 3304557)",
        "update or insert into MOTIVOISENCAOICMS (PK, CODIGO, DESCRICAO) values (1, 1, 'NENHUM') matching (PK)",
        "update or insert into MOTIVOISENCAOICMS (PK, CODIGO, DESCRICAO) values (3, 3, 'PRODUTOR') matching (PK)",
        "insert into CLIENTES (PK, FK_ENTIDADES, FK_MOTIVOISENCAOICMS, MENSAGEMFISCAL) values (801, 8, 3,"
        " 'Para [[UFDESTINATARIO]] [[CODIGOMOTIVOISENCAOICMS]]')",
        "insert into CLIENTES (PK, FK_ENTIDADES, FK_MOTIVOISENCAOICMS, MENSAGEMFISCAL) values (901, 9, 1,"
        " 'Para [[UFDESTINATARIO]] [[CODIGOMOTIVOISENCAOICMS]]')"};
    for (const auto& [Pk, Empresa, Situacao, Total, Cliente] : std::vector<std::tuple<int, int, int, const char*, int>>{
             {1, 1, 1, "10", 8}, {4, 1, 4, "25.50", 8}, {7, 1, 7, "12.25", 8}, {15, 1, 2, "60", 8},
             {22, 1, 2, "40", 9}, {3, 1, 3, "10", 8}, {30, 1, 2, "0", 8}, {50, 2, 2, "10", 8}}) {
      const std::string P = std::to_string(Pk);
      Sql.push_back("insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
                    " DATAEMISSAO, FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO, TOTALLIQUIDO, TOTALBRUTO, DESCONTOVALOR,"
                    " REFERENCIA) values (" + P + ", " + std::to_string(Empresa) + ", " + std::to_string(Cliente) +
                    ", 901, " + P + ", date '2026-03-10', " + std::to_string(Situacao) + ", 'N', " + Total + ", " +
                    Total + ", 0, 'REF " + P + "')");
    }
    for (const auto& [Pedido, Quantidade, Unitario, Total] :
         std::vector<std::tuple<int, const char*, const char*, const char*>>{{15, "1", "60", "60"}, {22, "2", "20", "40"}})
      Sql.push_back("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
                    " FK_UNIDADEMEDIDA, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL,"
                    " DESCONTOPROPORCIONAL) values (" + std::to_string(Pedido * 10 + 1) + ", " +
                    std::to_string(Pedido) + ", 1, 901, 901, 901, 'PRODUTO', " + Quantidade + ", " + Unitario + ", " +
                    Unitario + ", " + Total + ", 0)");
    Sessao.Executa(Sql);
    RecarregaConfiguracaoLoja();
    GravaIniInteiro("Client", "SerieNota", 61);
  }
  void TearDown() override { GravaIniInteiro("Client", "SerieNota", 0); }

  // The screen opened by its routine, Acao run on it, then closed; false when it did not show.
  bool NaTela(const std::function<void(TFaturamentoPedVenda&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto* T = dynamic_cast<TFaturamentoPedVenda*>(&F);
      ASSERT_NE(T, nullptr);
      Abriu = true;
      Acao(*T);
      F.Close();
    });
    AbreRotinaNomeada("AbreFaturamentoPedVenda", nullptr, 0);
    return Abriu;
  }
  static void Clica(TCustomForm& F, const std::string& Nome) {
    auto* C = DriverFaturamento::Procura<TControl>(F, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverFaturamento::Clica(*C);
  }
  // The grid's cursor moved by the arrow keys to the order of that number.
  static void VaiPara(TFaturamentoPedVenda& T, int Numero) {
    DriverFaturamento::Clica(*DriverFaturamento::Procura<TControl>(T, "DBGPedidos"));
    TKvClientDataSet& L = T.cdsPedidosVenda;
    for (int I = 0; I < L.RecordCount(); ++I) DriverFaturamento::Pressiona(Teclas::VK_UP);
    for (int I = 0; I < L.RecordCount() && L.FieldByName("NUMEROPEDIDOVENDA").AsInteger() != Numero; ++I)
      DriverFaturamento::Pressiona(Teclas::VK_DOWN);
    ASSERT_EQ(L.FieldByName("NUMEROPEDIDOVENDA").AsInteger(), Numero);
  }
  // Each order is moved to and marked by Space.
  static void Marca(TFaturamentoPedVenda& T, std::initializer_list<int> Numeros) {
    for (const int N : Numeros) {
      VaiPara(T, N);
      DriverFaturamento::Pressiona(Teclas::VK_SPACE);
    }
  }
  // The listed orders' numbers, "*" after the marked ones.
  static std::string Lista(TFaturamentoPedVenda& T) {
    std::string R;
    TKvClientDataSet& L = T.cdsPedidosVenda;
    const TBookmark Atual = L.GetBookmark();
    for (L.First(); !L.Eof(); L.Next())
      R += (R.empty() ? "" : " ") + L.FieldByName("NUMEROPEDIDOVENDA").AsString() +
           (L.FieldByName("CalcMarcado").AsString() == "X" ? "*" : "");
    L.VaiParaMarcador(Atual);
    return R;
  }
  static std::string Total(TFaturamentoPedVenda& T) {
    return Utf8::Apara(DriverFaturamento::Procura<TKvEditNum>(T, "ENTotalPedidos")->Text());
  }
  size_t Leituras(const std::string& Provedor) {
    size_t N = 0;
    for (const std::string& P : Sessao.Pedidos()) N += P == "GetRecords " + Provedor;
    return N;
  }
  std::string FaturaMarcados();
  std::string Notas() {
    std::string R;
    for (const auto& L : Sessao.Linhas("select CODIGONOTA, FK_ENTIDADES, TOTALNOTASAIDA from NOTAFISCALSAIDA"
                                       " order by CODIGONOTA"))
      R += L.at(0) + " " + L.at(1) + " " + L.at(2) + ";";
    return R;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The boxes clicked one after the other list the situations they name; an
// order of total 0, of situation 3 or of the group's other company never.
TEST_F(FaturamentoPedVendaTela, CaixasListamAsSituacoes) {
  for (const char* Aprova : {"N", "S"}) {
    SCOPED_TRACE(Aprova);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set APROVACAOPEDIDOVENDA = '") + Aprova +
                    "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    std::vector<std::string> Listas;
    EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
      Listas.push_back(Lista(T));
      for (const char* Caixa : {"CBEmAberto", "CBRecebidos", "CBReservados", "CBEmAberto"}) {
        Clica(T, Caixa);
        Listas.push_back(Lista(T));
      }
    }));
    const std::string Abertos = std::string(Aprova) == "N" ? "1 15 22" : "15 22";
    EXPECT_EQ(Listas, (std::vector<std::string>{Abertos, "", "7", "4 7", std::string(Aprova) == "N" ? "1 4 7 15 22"
                                                                                                 : "4 7 15 22"}));
  }
}

// Marks by Space, a double click and the buttons, in marking order, each
// once; the total of the marked ones to the cent; "-" unmarks all.
TEST_F(FaturamentoPedVendaTela, MarcasNaOrdemEOTotal) {
  std::vector<std::string> Textos, Totais;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    Clica(T, "CBReservados");
    Clica(T, "CBRecebidos");
    const auto Anota = [&] {
      Textos.push_back(T.Marcados().Texto());
      Totais.push_back(Total(T));
    };
    Marca(T, {22, 15});
    Anota();
    VaiPara(T, 22);
    DriverFaturamento::Pressiona(Teclas::VK_SPACE);
    Anota();
    auto* Grade = DriverFaturamento::Procura<TKvDbGrid>(T, "DBGPedidos");
    Grade->OnDblClick(Grade);
    Anota();
    Marca(T, {4, 7});
    Anota();
    DriverFaturamento::Pressiona(Teclas::VK_SUBTRACT);
    Anota();
    VaiPara(T, 1);
    Clica(T, "BtnMarcaDesmarca");
    Anota();
  }));
  EXPECT_EQ(Textos, (std::vector<std::string>{"22;15;", "15;", "15;22;", "15;22;4;7;", "", "1;"}));
  // 60.00 + 40.00; 60.00; +25.50 +12.25 = 137.75; 10.00.
  EXPECT_EQ(Totais, (std::vector<std::string>{"100,00", "60,00", "100,00", "137,75", "0,00", "10,00"}));
}

// An order moved to situation 3 elsewhere leaves the list at the next F5
// and its mark with it; back in situation 2 the timer lists it unmarked;
// F12 then invoices only the still-marked one.
TEST_F(FaturamentoPedVendaTela, PedidoQueSaiDaListaPerdeAMarca) {
  std::string Depois, Marcados, Soma;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    Marca(T, {15, 22});
    Sessao.Executa({"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 3 where PK = 22"});
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 4);
    Depois = Lista(T);
    Marcados = T.Marcados().Texto();
    Soma = Total(T);
    // The timer's refresh keeps the marks too, and shows an order back in the list unmarked.
    Sessao.Executa({"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 2 where PK = 22"});
    T.TimerPedidos->Dispara();
    Depois += " | " + Lista(T) + " " + T.Marcados().Texto();
    Roteiro.Responde("Sim");
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 11);
  }));
  EXPECT_EQ(Depois, "1 15* | 1 15* 22 15;");
  EXPECT_EQ(Marcados, "15;");
  EXPECT_EQ(Soma, "60,00");
  EXPECT_EQ(Notas(), "51 8 60.00;");
  EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = 22"), "2");
}

// F5 refreshes at most once a second by the screen's clock; the timer
// refreshes every time it fires.
TEST_F(FaturamentoPedVendaTela, F5UmaVezPorSegundo) {
  std::vector<size_t> Contagens;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    using namespace std::chrono_literals;
    auto Agora = TFaturamentoPedVenda::TRelogio::time_point{} + 100s;
    T.Relogio = [&Agora] { return Agora; };
    const auto F5 = [&] {
      DriverFaturamento::Pressiona(Teclas::VK_F1 + 4);
      Contagens.push_back(Leituras("dspSelecaoPedidosCaixa"));
    };
    Contagens.push_back(Leituras("dspSelecaoPedidosCaixa"));
    F5();
    F5();
    Agora += 999ms;
    F5();
    Agora += 1ms;
    F5();
    T.TimerPedidos->Dispara();
    T.TimerPedidos->Dispara();
    Contagens.push_back(Leituras("dspSelecaoPedidosCaixa"));
  }));
  ASSERT_EQ(Contagens.size(), 6u);
  const size_t Inicio = Contagens[0];
  EXPECT_EQ(Contagens, (std::vector<size_t>{Inicio, Inicio + 1, Inicio + 1, Inicio + 1, Inicio + 2, Inicio + 4}));
}

// A button's form runs with the timer stopped, started again after it;
// F11's pending titles leave it running. Alt with a key does nothing.
TEST_F(FaturamentoPedVendaTela, TimerParadoNosFormsDosBotoes) {
  std::vector<std::string> Estados;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    const auto Anota = [&](TCustomForm& F) {
      Estados.push_back(F.Name() + (T.TimerPedidos->Enabled() ? " ligado" : " parado"));
      F.Close();
    };
    Janelas.QuandoAbrir(Anota);
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 7);
    Estados.push_back(T.TimerPedidos->Enabled() ? "ligado" : "parado");
    Janelas.QuandoAbrir(Anota);
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 10);
    const size_t Mostrados = Janelas.Mostrados().size();
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 7, ssAlt);
    Estados.push_back(Janelas.Mostrados().size() == Mostrados ? "nada" : "abriu");
  }));
  EXPECT_EQ(Estados, (std::vector<std::string>{"ConProdutosDisponivelVendas parado", "ligado",
                                               "ConTitulosPendentesCliente ligado", "nada"}));
}

// The function keys click their buttons, each opening its routine (on the
// current order 22 where it takes one); Sit Pedido has no key.
TEST_F(FaturamentoPedVendaTela, TeclasAbremSuasRotinas) {
  const struct {
    uint16_t Tecla;
    const char* Botao;
    const char* Rotina;
  } Casos[] = {{Teclas::VK_F1 + 1, nullptr, "AbreCadClientes 0"},
               {Teclas::VK_F1 + 2, nullptr, "AbreCadTransportadoras 0"},
               {Teclas::VK_F1 + 3, nullptr, "AbreCadProdutos 0"},
               {Teclas::VK_F1 + 5, nullptr, "AbreCadPedidoVendaReduzido 22 0 0 0"},
               {Teclas::VK_F1 + 6, nullptr, "AbreCadOrcamentoReduzido 0 0"},
               {0, "BtnSituacaoPedido", "AbreMudaStatusPedidoVenda 22"}};
  std::vector<std::string> Abertas;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    for (const auto& C : Casos) {
      VaiPara(T, 22);
      TRotinasGravadas Rotinas;
      if (C.Botao) Clica(T, C.Botao);
      else DriverFaturamento::Pressiona(C.Tecla);
      Abertas.push_back(Rotinas.Abertas.empty() ? "nenhuma" : Rotinas.Abertas.back());
    }
  }));
  std::vector<std::string> Esperadas;
  for (const auto& C : Casos) Esperadas.push_back(C.Rotina);
  EXPECT_EQ(Abertas, Esperadas);
}

// F12 without marks asks nothing; answered "Não" it makes nothing and keeps the marks.
TEST_F(FaturamentoPedVendaTela, SemMarcasOuNaoNadaFaz) {
  std::string Marcados;
  std::vector<std::string> Perguntas;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 11);
    Perguntas.push_back(std::to_string(Roteiro.Textos().size()));
    Marca(T, {15});
    Roteiro.Responde("Não");
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 11);
    const std::vector<std::string> Textos = Roteiro.Textos();
    Perguntas.insert(Perguntas.end(), Textos.begin(), Textos.end());
    Marcados = T.Marcados().Texto();
  }));
  EXPECT_EQ(Perguntas, (std::vector<std::string>{"0", "Confirma o Faturamento do(s) Pedido(s) ?"}));
  EXPECT_EQ(Marcados, "15;");
  EXPECT_EQ(Notas(), "");
}

// Marked 22 then 15: invoices 51 (order 22) and 52 (order 15) in that
// order, each fiscal message for its own customer's state and exemption
// reason (key - 1), the orders invoiced and out of the list, the marks gone;
// answers the invoices' authentications ("-" none), in number order.
std::string FaturamentoPedVendaTela::FaturaMarcados() {
  std::string Depois, Marcados, Geradas;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    Marca(T, {22, 15});
    Roteiro.Responde("Sim");
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 11);
    Depois = Lista(T) + " | " + Total(T);
    Marcados = T.Marcados().Texto();
    Geradas = T.NotasGeradas();
  }));
  EXPECT_EQ(Notas(), "51 9 40.00;52 8 60.00;") << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Geradas, Sessao.Valor("select list(PK || ';', '') from (select PK from NOTAFISCALSAIDA order by"
                                  " CODIGONOTA)"));
  EXPECT_EQ(Sessao.Linhas("select MENSAGEMFISCAL from NOTAFISCALSAIDA order by CODIGONOTA"),
            (TLinhas{{"Para RJ 0"}, {"Para SP 2"}}));
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOPEDIDO, ' ') from PEDIDOVENDA where PK in (15, 22)"), "5 5");
  EXPECT_EQ(Depois, "1 | 0,00");
  EXPECT_EQ(Marcados, "");
  return Sessao.Valor("select list(coalesce(AUTENTICACAODIGITAL, '-'), ' ') from (select AUTENTICACAODIGITAL from"
                      " NOTAFISCALSAIDA order by CODIGONOTA)");
}

TEST_F(FaturamentoPedVendaTela, NotasDosMarcadosComMensagensSemAutenticacao) { EXPECT_EQ(FaturaMarcados(), "- -"); }

// A series of model 22 authenticates each invoice in the same transaction.
TEST_F(FaturamentoPedVendaTela, NotasDosMarcadosAutenticadasNaSerieModelo22) {
  Sessao.Executa({"update SERIENOTA set FK_MODELODOCUMENTOFISCAL = (select PK from MODELODOCUMENTOFISCAL"
                  " where CODIGO = '22') where PK = 61"});
  EXPECT_EQ(FaturaMarcados(), RegrasRotinasNota::AutenticacaoDigital({.CodigoNota = 51, .TotalNota = 40}) + " " +
                                  RegrasRotinasNota::AutenticacaoDigital({.CodigoNota = 52, .TotalNota = 60}));
}

// The authentication's write refused (a check the test adds): the invoices
// made and their messages are rolled back with it; the marks stay.
TEST_F(FaturamentoPedVendaTela, AutenticacaoRecusadaNaoDeixaNotas) {
  Sessao.Executa({"update SERIENOTA set FK_MODELODOCUMENTOFISCAL = (select PK from MODELODOCUMENTOFISCAL"
                  " where CODIGO = '22') where PK = 61",
                  "alter table NOTAFISCALSAIDA add constraint CK_SEM_AUTENTICACAO check (AUTENTICACAODIGITAL is null)"});
  std::string Marcados;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    Marca(T, {15, 22});
    Roteiro.Responde("Sim");
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 11);
    Marcados = T.Marcados().Texto();
  }));
  EXPECT_EQ(Notas(), "");
  EXPECT_EQ(Marcados, "15;22;");
  ASSERT_EQ(Roteiro.Textos().size(), 2u);
  EXPECT_NE(Roteiro.Textos()[1].find("CK_SEM_AUTENTICACAO"), std::string::npos) << Roteiro.Textos()[1];
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOPEDIDO, ' ') from PEDIDOVENDA where PK in (15, 22)"), "2 2");
}

// The database refusing the invoices (a series that numbers none): the
// error is shown, no invoice remains, nothing is printed, the marks stay.
TEST_F(FaturamentoPedVendaTela, ErroDoProcedimentoMantemAsMarcas) {
  Sessao.Executa({"update SERIENOTA set SEQUENCIAL = 'N' where PK = 61"});
  std::string Depois, Marcados, Impressas;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    Marca(T, {15, 22});
    Roteiro.Responde("Sim");
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 11);
    Depois = Lista(T) + " | " + Total(T);
    Marcados = T.Marcados().Texto();
    Impressas = T.NotasImpressas();
  }));
  EXPECT_EQ(Notas(), "");
  EXPECT_EQ(Depois, "1 15* 22* | 100,00");
  EXPECT_EQ(Marcados, "15;22;");
  EXPECT_EQ(Impressas, "");
  ASSERT_EQ(Roteiro.Textos().size(), 2u);
  EXPECT_EQ(Roteiro.Textos().at(0), "Confirma o Faturamento do(s) Pedido(s) ?");
  EXPECT_EQ(Sessao.Valor("select list(FK_SITUACAOPEDIDO, ' ') from PEDIDOVENDA where PK in (15, 22)"), "2 2");
}

// Without the station's series, or with a series of no print form, the
// routine raises its message and shows no screen.
TEST_F(FaturamentoPedVendaTela, SemSerieOuFormularioNaoMostra) {
  const auto Recusa = [this] {
    try {
      return NaTela([](TFaturamentoPedVenda&) {}) ? std::string("mostrou") : std::string("nada");
    } catch (const std::exception& E) {
      return std::string(E.what());
    }
  };
  GravaIniInteiro("Client", "SerieNota", 0);
  EXPECT_EQ(Recusa(), "Serie da Nota para faturamento não definida.");
  Sessao.Executa({"insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (62, 1, 62)"});
  GravaIniInteiro("Client", "SerieNota", 62);
  EXPECT_EQ(Recusa(), "Configuração de formulário de Nota Fiscal de Saída não definida\rpara esta Série de Nota.");
  EXPECT_TRUE(Janelas.Mostrados().empty());
}

// "Prazo Entrega" is enabled only when the store uses both delivery
// deadlines and their confirmation, and then opens the delivery confirmation.
TEST_F(FaturamentoPedVendaTela, PrazoEntregaPelasConfiguracoes) {
  std::vector<bool> Habilitado;
  std::vector<std::string> Abertas;
  for (const auto& [Prazo, Confirmacao] : {std::pair{"N", "N"}, {"S", "N"}, {"N", "S"}, {"S", "S"}}) {
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set PRAZOENTREGASAIDA = '") + Prazo +
                    "', USACONFIRMACAOENTREGA = '" + Confirmacao + "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
      auto* Botao = DriverFaturamento::Procura<TControl>(T, "BtnEntrega");
      Habilitado.push_back(Botao->Enabled());
      if (!Botao->Enabled()) return;
      VaiPara(T, 22);
      TRotinasGravadas Rotinas;
      DriverFaturamento::Clica(*Botao);
      Abertas = Rotinas.Abertas;
    }));
  }
  EXPECT_EQ(Habilitado, (std::vector<bool>{false, false, false, true}));
  // Closing after confirming, on the current order.
  EXPECT_EQ(Abertas, std::vector<std::string>{"AbreManConfirmacaoPrazoEntrega 1 22"});
}

// "&Define Pagto" on order 15 (plan 30.00 + 30.00 at 30 and 60 days; seller
// ANA at 5 %): the first installment typed 20,00 leaves 40,00 to the second,
// and confirmed the order's plan is saved with its commission recomputed:
// 5 % of the item's 60.00 = 3.00. Cancelled, nothing is written.
TEST_F(FaturamentoPedVendaTela, DefinePagtoGravaPlanoEComissoes) {
  Sessao.Executa(
      {"update PRODUTOS set CALCULACOMISSAO = 'S' where PK = 901",
       "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO) values (901, 901, 'ANA', 5,"
       " 'N')",
       "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO) values (901, 15, 901, 0)",
       "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS, VALORTOTAL) values (150, 15, 2, 60)",
       "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR)"
       " values (1501, 150, 1, 30, 30)",
       "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR)"
       " values (1502, 150, 2, 60, 30)"});
  const auto Plano = [this] {
    return Sessao.Valor("select list(VALOR, ' ') from (select VALOR from DEFINICAOPARCELASPEDIDO"
                        " where FK_DEFINICAOTITULOPEDIDO = 150 order by NUMEROPARCELA)") +
           " | " + Sessao.Valor("select coalesce(VALORCOMISSAO, 0) from VENDEDORPEDIDOVENDA where PK = 901");
  };
  for (const char* Botao : {"BtnCancela", "BtnConfirma"}) {
    SCOPED_TRACE(Botao);
    bool Dialogo = false;
    EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
      VaiPara(T, 15);
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        auto* D = dynamic_cast<TDefinePagtoPedidoVenda*>(&F);
        ASSERT_NE(D, nullptr);
        Dialogo = true;
        auto& Valor = dynamic_cast<TKvEditNum&>(*D->Linhas().Controle(0, "EnValor"));
        DriverFaturamento::Clica(Valor);
        Valor.SelectAll();
        DriverFaturamento::Digita("20,00");
        DriverFaturamento::Pressiona(Teclas::VK_TAB);
        Clica(F, Botao);
      });
      Clica(T, "BtnDefPagto");
      EXPECT_TRUE(T.TimerPedidos->Enabled());
    }));
    EXPECT_TRUE(Dialogo);
    EXPECT_EQ(Plano(), std::string(Botao) == "BtnCancela" ? "30.00 30.00 | 0.00" : "20.00 40.00 | 3.00")
        << ::testing::PrintToString(Roteiro.Textos());
  }
}

// An order without a plan gets one, keyed by its generator, with the
// dialog's one installment of the whole 40.00 and its due date.
TEST_F(FaturamentoPedVendaTela, DefinePagtoDePedidoSemPlano) {
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    VaiPara(T, 22);
    Janelas.QuandoAbrir([&](TCustomForm& F) { Clica(F, "BtnConfirma"); });
    Clica(T, "BtnDefPagto");
  }));
  EXPECT_EQ(Sessao.Linhas("select D.NUMEROPARCELAS, D.VALORTOTAL, P.NUMEROPARCELA, P.VALOR,"
                          " iif(P.DATAVENCIMENTO is null, 'sem data', 'com data'),"
                          " iif(D.PK <= gen_id(G_DEFINICAOTITULOSPEDIDO, 0), 'gerada', 'fora')"
                          " from DEFINICAOTITULOPEDIDO D join DEFINICAOPARCELASPEDIDO P"
                          " on P.FK_DEFINICAOTITULOPEDIDO = D.PK where D.FK_PEDIDOVENDA = 22"),
            (TLinhas{{"1", "40.00", "1", "40.00", "com data", "gerada"}}))
      << ::testing::PrintToString(Roteiro.Textos());
}

// F6 opens the full order form (TipoTelaPedidoVenda "N") on the current order; the order it answers comes
// back marked, once even when it was marked already (Shift+Esc there). "&Imprime Pedido"
// opens the order print selection.
TEST_F(FaturamentoPedVendaTela, PedidoDoFormularioVoltaMarcadoUmaVez) {
  Sessao.Executa({"update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, TIPOTELAPEDIDOVENDA) values (1, 1, 'N')"
                  " matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  std::vector<std::string> Marcados, Abertos;
  EXPECT_TRUE(NaTela([&](TFaturamentoPedVenda& T) {
    // The order form answers its current order by Shift+Esc.
    const auto Fecha = [&](TCustomForm& F) {
      Abertos.push_back(F.ClassName() + " " + T.cdsPedidosVenda.FieldByName("NUMEROPEDIDOVENDA").AsString());
      if (F.ClassName() == "TCadPedidoVenda") DriverFaturamento::Pressiona(Teclas::VK_ESCAPE, ssShift);
      else F.Close();
    };
    Marca(T, {15});
    VaiPara(T, 22);
    Janelas.QuandoAbrir(Fecha);
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 5);
    Marcados.push_back(T.Marcados().Texto());
    VaiPara(T, 15);
    Janelas.QuandoAbrir(Fecha);
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 5);
    Marcados.push_back(T.Marcados().Texto());
    Janelas.QuandoAbrir(Fecha);
    Clica(T, "BtnEmitePedidos");
  }));
  EXPECT_EQ(Abertos, (std::vector<std::string>{"TCadPedidoVenda 22", "TCadPedidoVenda 15",
                                               "TSelEmissaoPedidoVenda 15"}));
  EXPECT_EQ(Marcados, (std::vector<std::string>{"15;22;", "15;22;"}));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

// On the demonstration data: F9 generates an order from its open quotation
// (marked by Space and confirmed) and the new order comes back listed and
// marked beside the demonstration's order; with EmitirPedidoNaGravacao "S"
// the order print selection opens after it.
TEST(FaturamentoPedVendaGeracao, PedidoGeradoDoOrcamentoVoltaMarcado) {
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  Sessao.CarregaDemonstracao();
  Sessao.Executa({"update CONFIGURACAOLOJA set EMITIRPEDIDONAGRAVACAO = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  std::vector<std::string> Abertos;
  std::string Marcados, Listados;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& T = dynamic_cast<TFaturamentoPedVenda&>(F);
    Janelas.QuandoAbrir([&](TCustomForm& G) {
      Abertos.push_back(G.ClassName());
      DriverFaturamento::Pressiona(Teclas::VK_SPACE);
      DriverFaturamento::Clica(*DriverFaturamento::Procura<TControl>(G, "BtnConfirma"));
    });
    // The generation's wait window comes first and is let be.
    std::function<void(TCustomForm&)> Emissao = [&](TCustomForm& Aberta) {
      if (Aberta.ClassName() == "TLibAguardeProcessando") return Janelas.QuandoAbrir(Emissao);
      Abertos.push_back(Aberta.ClassName());
      Aberta.Close();
    };
    Janelas.QuandoAbrir(Emissao);
    DriverFaturamento::Pressiona(Teclas::VK_F1 + 8);
    Marcados = T.Marcados().Texto();
    Listados = std::to_string(T.cdsPedidosVenda.RecordCount());
    F.Close();
  });
  AbreRotinaNomeada("AbreFaturamentoPedVenda", nullptr, 0);
  EXPECT_EQ(Abertos, (std::vector<std::string>{"TGeraPedidoOrcamento", "TSelEmissaoPedidoVenda"}))
      << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Marcados, Sessao.Valor("select PK || ';' from PEDIDOVENDA where FK_ORCAMENTO is not null"));
  EXPECT_EQ(Listados, "2");
}

}  // namespace
