// The coupon and cash-movement report selections over the server: the
// parameter lines and titles they hand the report generator, the required
// layout, and their report types printed through them to a text file.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/faturamento/SelRelMovimentoCaixa.h"
#include "forms/faturamento/SelRelatorioCuponsFiscais.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/forms/TiposRelatorioCaixa.h"

namespace {

// The printed text to a file of the queue folder; the failure raised, if any.
std::string ImprimeEmArquivo(TAmbienteRelatorio& Amb, TButton& Botao, std::string& Falha) {
  const std::string Arquivo = Amb.Filas / "Relatorio.txt";
  // The name is the same for each call, so the file of the case before is removed first; otherwise
  // a print that wrote nothing would leave the old text to be read as this case's.
  std::filesystem::remove(Arquivo);
  // This answer, the save path and the timer handler are set before the click, because the print
  // and the forms it opens run inside Botao.Click().
  Amb.Configura([](TLibConfigImpressao& Config) { TDriverSemJanela::Clica(*Config.CKArquivo); });
  Amb.SalvaComo(Arquivo);
  // The form that opens during the print has its "Timer" fired by hand, so the print goes on
  // without waiting for a clock.
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  try {
    // A failure is handed back as text so that a case can expect it. Falha is left as it was when
    // nothing is thrown, so the caller passes an empty string.
    Botao.Click();
  } catch (const std::exception& E) {
    Falha = E.what();
  }
  return LeArquivo(Arquivo);
}

// Customers and a seller of group 1; coupons 1 to 3 of company 1 and one of another company; coupon 2 sells
// product 'AB-1', coupon 3 product 'ZZ', coupon 1 product "D'AGUA"; no
// coupon sells "X' or '1'='1".
class SelRelatorioCuponsFiscais : public ::testing::Test {
protected:
  // Rows go in parents first: company 9 before its coupon, a product before its variants, a
  // variant before the item that sells it. The seller has key 51 but code 12, so a screen sending
  // the typed code where the key belongs shows up; the customers' keys equal their codes and
  // cannot tell the two apart.
  void SetUp() override {
    Sessao.Executa(TiposRelatorioCaixa());
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (9, 9, 'OUTRA')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA D''AVILA', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (42, 1, 42, 'JOSE', 'S')",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (51, 1, 12, 'VENDEDOR')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS) values (61, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (61, 61, 'AB-1', 'ARRUELA')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (62, 61, 'ZZ', 'ZINCO')",
        "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, TOTALMERCADORIAS, VALORDESCONTO)"
        " values (1, 1, 41, 101, '2026-03-01', 10, 0)",
        "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, TOTALMERCADORIAS, VALORDESCONTO)"
        " values (2, 1, 42, 102, '2026-03-15', 20, 1)",
        "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, TOTALMERCADORIAS, VALORDESCONTO)"
        " values (3, 1, 41, 103, '2026-04-02', 30, 0)",
        "insert into CUPOMFISCAL (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, DATAEMISSAO, TOTALMERCADORIAS, VALORDESCONTO)"
        " values (4, 9, 41, 104, '2026-03-10', 40, 0)",
        "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, CODIGOITEM) values (1, 2, 61, 1)",
        "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, CODIGOITEM) values (2, 3, 62, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (63, 61, 'D''AGUA', 'AGUA')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (64, 61, 'X'' or ''1''=''1',"
        " 'NENHUM')",
        "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, CODIGOITEM) values (3, 1, 63, 1)",
    });
  }

  // The texts as the boxes receive them: dates as dd/mm/yyyy, the others as codes. An empty text
  // leaves that filter unset.
  struct TEntrada {
    const char *Inicial, *Final, *Cliente, *Vendedor, *Produto;
  };
  // The texts are assigned straight to the controls, with no focus or keys. The layout has a
  // default because most callers need one; the case of a missing layout passes "" instead.
  static void Preenche(TSelRelatorioCuponsFiscais& F, const TEntrada& E, const char* Configuracao = "1591") {
    F.EDInicial->SetText(E.Inicial);
    F.EDFinal->SetText(E.Final);
    F.DBLCCliente->AtribuiText(E.Cliente);
    F.DBLCVendedor->AtribuiText(E.Vendedor);
    F.DBLCProduto->AtribuiText(E.Produto);
    F.DBLCConfiguracao->AtribuiText(Configuracao);
  }

  // Members are built in this order and destroyed in reverse, so the session is there before the
  // report environment and outlives it.
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(SelRelatorioCuponsFiscais, LinhasETitulo) {
  // The box takes the layout's code while the generator is handed its key, so the expected key is
  // read from the table and not written here.
  const std::string Layout = Sessao.Valor("select PK from LAYOUTSCUSTOMIZADOS where FK_SELECTSRELATORIOS = 1591");
  // An unset key filter goes out as 0 and an unset date as 30.12.1899, day zero of TDateTime,
  // while the title shows the blank date mask. In the second case seller code 12 becomes key 51
  // and 01/03/2026 becomes '01.03.2026'. The lines are compared in order.
  const struct {
    TEntrada Entrada;
    std::vector<std::string> Linhas;
    const char* Titulo;
  } Casos[] = {
      {{"", "", "", "", ""},
       {"FK_Empresas=1", "FK_GrupoEmpresas=1", "Fk_Entidades=0", "FK_Vendedor=0", "DataInicial='30.12.1899'",
        "DataFinal='30.12.1899'", "CodigoFamilia=''"},
       "Relação de Notas de Saida de   /  /     a   /  /    "},
      {{"01/03/2026", "31/03/2026", "41", "12", "AB-1"},
       {"FK_Empresas=1", "FK_GrupoEmpresas=1", "Fk_Entidades=41", "FK_Vendedor=51", "DataInicial='01.03.2026'",
        "DataFinal='31.03.2026'", "CodigoFamilia='AB-1'"},
       "Relação de Notas de Saida de 01/03/2026 a 31/03/2026"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Titulo);
    // A new form for each case, so that no filter of the case before is carried over.
    TSelRelatorioCuponsFiscais F(nullptr);
    int Chamadas = 0, Pk = 0;
    std::string Titulo;
    std::vector<std::string> Linhas;
    // The screen's print call is replaced by one that records its arguments, so this test checks
    // what is handed over without running the generator. It writes to the locals above by
    // reference and is called during the click below.
    F.Imprime = [&](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
      ++Chamadas;
      Pk = L;
      Titulo = T;
      Linhas = P;
    };
    Preenche(F, C.Entrada);
    F.BtnImprime->Click();
    // A second call would overwrite the recorded values, so the count is settled before they are
    // compared.
    ASSERT_EQ(Chamadas, 1);
    EXPECT_EQ(std::to_string(Pk), Layout);
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_EQ(Linhas, C.Linhas);
  }
  // Without a layout the print stops at that box.
  TSelRelatorioCuponsFiscais F(nullptr);
  bool Chamou = false;
  F.Imprime = [&](TComponent*, int, const std::string&, const std::vector<std::string>&) { Chamou = true; };
  Preenche(F, {"", "", "", "", ""}, "");
  F.BtnImprime->Click();
  EXPECT_FALSE(Chamou);
  // The print leaves the focus on the box that still has to be filled, which is how the user
  // learns what is missing.
  EXPECT_EQ(F.ActiveControl(), F.DBLCConfiguracao);
}

// The group's type prints the company's coupons the filters select; a
// product code with quotes reaches the select as one bound text.
TEST_F(SelRelatorioCuponsFiscais, ImprimeOTipoDoGrupo) {
  // Coupon 104 is dated 10/03 and belongs to customer 41, so it would turn up in the March and
  // customer cases if company 9 were not kept out. An initial date of 02/03 with no final one
  // leaves the range open and reaches 103 of 02/04. No coupon names a seller, so code 12 selects
  // none. The code with "or" exists as variant 64 but is sold by no coupon: read as SQL and not as
  // a value, it would print coupons.
  const struct {
    TEntrada Entrada;
    std::vector<const char*> Cupons;
  } Casos[] = {
      {{"", "", "", "", ""}, {"101", "102", "103"}},
      {{"01/03/2026", "31/03/2026", "", "", ""}, {"101", "102"}},
      {{"02/03/2026", "", "", "", ""}, {"102", "103"}},
      {{"", "", "41", "", ""}, {"101", "103"}},
      {{"", "", "", "", "AB-1"}, {"102"}},
      {{"", "", "", "", "D'AGUA"}, {"101"}},
      {{"", "", "", "", "X' or '1'='1"}, {}},
      {{"", "", "", "12", ""}, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Entrada.Inicial) + "|" + C.Entrada.Final + "|" + C.Entrada.Cliente + "|" +
                 C.Entrada.Vendedor + "|" + C.Entrada.Produto);
    TSelRelatorioCuponsFiscais F(nullptr);
    Preenche(F, C.Entrada);
    std::string Falha;
    const std::string Texto = ImprimeEmArquivo(Amb, *F.BtnImprime, Falha);
    // The streamed front() is evaluated when the expectation fails, and then the list has at least
    // one message.
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    // A selection without rows raises this failure instead of printing a blank report, so there is
    // no text to go on checking.
    if (C.Cupons.empty()) {
      EXPECT_EQ(Falha, "Resultado de relatorio localizado está vazio.");
      continue;
    }
    EXPECT_EQ(Falha, "");
    EXPECT_NE(Texto.find("Cupom     Emissao   Cliente"), std::string::npos) << Texto;
    std::vector<std::string> Impressos;
    // Takes the coupon code at the start of a line, followed by a date with a two-digit year: a
    // line beginning "  102  15/03/26" gives "102". Tying it to the start of the line keeps
    // numbers in later columns out.
    static const std::regex Linha(R"((?:^|\n) *(10[0-9]) +\d\d/\d\d/\d\d)");
    for (std::sregex_iterator I(Texto.begin(), Texto.end(), Linha), Fim; I != Fim; ++I) Impressos.push_back((*I)[1]);
    // The vectors are compared in order, so a coupon missing, repeated or printed out of sequence
    // fails the case.
    EXPECT_EQ(Impressos, std::vector<std::string>(C.Cupons.begin(), C.Cupons.end())) << Texto;
  }
}

// Desk 1 (FRENTE) has batch 1 opened on 10/03 with a receipt of 40 in
// cash; desk 2 (FUNDOS) batch 1 opened and closed on 09/03 by user 20;
// a batch without an opening and another company's desk print nothing.
class SelRelMovimentoCaixa : public ::testing::Test {
protected:
  // The three batches share the code 1 and differ by key, desk, company and user, so the code
  // alone does not tell which batch is meant. Movement type 1 opens a batch, 2 is the receipt and
  // 7 the closing; the receipt is the one row with a payment form, 901. Desk 3 belongs to company
  // 9, and its 70,00 must stay out of the print.
  void SetUp() override {
    Sessao.Executa(TiposRelatorioCaixa());
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (9, 9, 'OUTRA')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME) values (20, 20, 'OPERADOR')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'FRENTE')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (2, 1, 2, 'FUNDOS')",
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (3, 9, 3, 'OUTRA')",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS, CODIGOLOTE) values (1, 1, 1, 1, 1)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS, CODIGOLOTE) values (2, 2, 1, 20, 1)",
        "insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS, CODIGOLOTE) values (3, 3, 9, 1, 1)",
        "insert into TIPOPAGAMENTORECEBIMENTO (PK, CODIGO, DESCRICAO) values (901, 901, 'DINHEIRO')",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
        " values (1, 1, 1, '2026-03-10', '08:00:00', 150)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, DATA,"
        " HORA, VALOR) values (2, 1, 2, 901, '2026-03-10', '09:00:00', 40)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
        " values (3, 2, 1, '2026-03-09', '08:00:00', 100)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
        " values (4, 2, 7, '2026-03-09', '18:00:00', 100)",
        "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO, DATA, HORA, VALOR)"
        " values (5, 3, 1, '2026-03-10', '08:00:00', 70)",
    });
  }

  // Codes for the desk, movement type, payment form, user and batch, and dates as dd/mm/yyyy; an
  // empty text means no filter.
  struct TEntrada {
    const char *Caixa, *Tipo, *Forma, *Inicial, *Final, *Usuario, *Lote;
  };
  // The desk and the user are filled before the batch, because they decide which of the batches
  // with code 1 the last box finds: with desk 2 it is key 2, with user 1 it is key 1.
  static void Preenche(TSelRelMovimentoCaixa& F, const TEntrada& E) {
    F.DBLCCaixa->AtribuiText(E.Caixa);
    F.DBLCTipoMovimento->AtribuiText(E.Tipo);
    F.DBLCFormaRecebimento->AtribuiText(E.Forma);
    F.EDInicial->SetText(E.Inicial);
    F.EDFinal->SetText(E.Final);
    F.DBLCUsuario->AtribuiText(E.Usuario);
    F.DBLCLote->AtribuiText(E.Lote);
    F.DBLCConfiguracao->AtribuiText("2591");
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(SelRelMovimentoCaixa, LinhasELote) {
  // With no batch chosen the label says that all are taken and the key goes out as 0. With one
  // chosen the label shows the batch's date, desk and user, even where the user box was left
  // empty, as in the second case.
  const struct {
    TEntrada Entrada;
    std::vector<std::string> Linhas;
    const char* Lote;
  } Casos[] = {
      {{"", "", "", "", "", "", ""},
       {"iFK_Empresas=1", "iFK_Caixa=0", "iFK_LoteMovimentoCaixa=0", "iFK_UsuarioCaixa=0",
        "dMvtoInicial='30.12.1899'", "dMvtoFinal='30.12.1899'", "iFK_TipoMovimento=0", "iFK_TipoPagtoRecbto=0"},
       "Todos os Lote de Movimento de Caixa"},
      // The batch code 1 of desk 2 is its batch, not desk 1's.
      {{"2", "7", "901", "01/03/2026", "31/03/2026", "", "1"},
       {"iFK_Empresas=1", "iFK_Caixa=2", "iFK_LoteMovimentoCaixa=2", "iFK_UsuarioCaixa=0",
        "dMvtoInicial='01.03.2026'", "dMvtoFinal='31.03.2026'", "iFK_TipoMovimento=7", "iFK_TipoPagtoRecbto=901"},
       "Data: 09/03/26 - Caixa: FUNDOS - Usuario: OPERADOR"},
      // By the user the batch code 1 is desk 1's.
      {{"", "", "", "", "", "1", "1"},
       {"iFK_Empresas=1", "iFK_Caixa=0", "iFK_LoteMovimentoCaixa=1", "iFK_UsuarioCaixa=1",
        "dMvtoInicial='30.12.1899'", "dMvtoFinal='30.12.1899'", "iFK_TipoMovimento=0", "iFK_TipoPagtoRecbto=0"},
       "Data: 10/03/26 - Caixa: FRENTE - Usuario: ADMINISTRADOR"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lote);
    TSelRelMovimentoCaixa F(nullptr);
    int Chamadas = 0;
    std::string Titulo;
    std::vector<std::string> Linhas;
    // The layout key is left unnamed because this test compares the title and the lines alone.
    F.Imprime = [&](TComponent*, int, const std::string& T, const std::vector<std::string>& P) {
      ++Chamadas;
      Titulo = T;
      Linhas = P;
    };
    Preenche(F, C.Entrada);
    // Checked before the click: the label follows from filling the boxes and does not wait for the
    // print.
    EXPECT_EQ(F.LbDadosLote->Caption(), C.Lote);
    F.BtnImprime->Click();
    ASSERT_EQ(Chamadas, 1);
    EXPECT_EQ(Titulo, "Movimento de Caixa");
    EXPECT_EQ(Linhas, C.Linhas);
  }
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
}

TEST_F(SelRelMovimentoCaixa, ImprimeOTipoDoGrupo) {
  // The unfiltered case lists movements 3 and 4 of desk 2, equal because the closing repeats the
  // opening's 100, then 1 and 2 of desk 1, by date and time. Both date limits include their own
  // day: from 10/03 still prints the movements of 10/03, and up to 09/03 those of 09/03.
  const struct {
    TEntrada Entrada;
    std::vector<std::string> Movimentos;  // date, desk and value
  } Casos[] = {
      {{"", "", "", "", "", "", ""},
       {"09/03/26 FUNDOS 100,00", "09/03/26 FUNDOS 100,00", "10/03/26 FRENTE 150,00", "10/03/26 FRENTE 40,00"}},
      {{"1", "", "", "", "", "", ""}, {"10/03/26 FRENTE 150,00", "10/03/26 FRENTE 40,00"}},
      {{"", "7", "", "", "", "", ""}, {"09/03/26 FUNDOS 100,00"}},
      {{"", "", "901", "", "", "", ""}, {"10/03/26 FRENTE 40,00"}},
      {{"", "", "", "10/03/2026", "", "", ""}, {"10/03/26 FRENTE 150,00", "10/03/26 FRENTE 40,00"}},
      {{"", "", "", "", "09/03/2026", "", ""}, {"09/03/26 FUNDOS 100,00", "09/03/26 FUNDOS 100,00"}},
      {{"", "", "", "", "", "20", ""}, {"09/03/26 FUNDOS 100,00", "09/03/26 FUNDOS 100,00"}},
  };
  for (const auto& C : Casos) {
    // The batch is not part of the trace, being empty in each of these cases.
    SCOPED_TRACE(std::string(C.Entrada.Caixa) + "|" + C.Entrada.Tipo + "|" + C.Entrada.Forma + "|" +
                 C.Entrada.Inicial + "|" + C.Entrada.Final + "|" + C.Entrada.Usuario);
    TSelRelMovimentoCaixa F(nullptr);
    Preenche(F, C.Entrada);
    std::string Falha;
    const std::string Texto = ImprimeEmArquivo(Amb, *F.BtnImprime, Falha);
    EXPECT_EQ(Falha, "");
    std::vector<std::string> Impressos;
    // Date, time, first word of the desk and an amount. The greedy middle part runs as far as it
    // can, so the last amount of the line is taken: "10/03/26 09:00:00 FRENTE ... 40,00" gives
    // "10/03/26 FRENTE 40,00".
    static const std::regex Linha(R"((\d\d/\d\d/\d\d) +\d\d:\d\d:\d\d +(\S+).* ([0-9.]+,\d\d))");
    std::istringstream Linhas(Texto);
    std::smatch M;
    // Titles and headings lack the date, time and amount in a row and are passed over. The groups
    // in M point into L, so they are copied out before the next line is read.
    for (std::string L; std::getline(Linhas, L);)
      if (std::regex_search(L, M, Linha)) Impressos.push_back(M[1].str() + " " + M[2].str() + " " + M[3].str());
    EXPECT_EQ(Impressos, C.Movimentos) << Texto;
  }
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
}

}  // namespace
