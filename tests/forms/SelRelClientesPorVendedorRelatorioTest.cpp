// The built-in customers-by-seller report type printed through its
// selection to a text file.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/faturamento/SelRelatoriosVendas.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The built-in customers-by-seller type printed through its screen:
// sellers 12 and 99 in the range, 150 outside; the city reaches the
// server as one bound text, so a quote in it selects no one.
class ClientesPorVendedorImpresso : public ::testing::Test {
protected:
  void SetUp() override {
    // MARIA's city is stored as Barra D'Oeste, the doubled quote being SQL's escape. PEDRO gets no
    // address row, yet the 12 to 150 case expects him, so an empty city with the full postal code
    // range must not drop customers without an address.
    Sessao.Executa({
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (51, 1, 12, 'ANA')",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (52, 1, 99, 'BETO')",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (53, 1, 150, 'CAIO')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (44, 1, 44, 'JOAO', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (45, 1, 45, 'PEDRO', 'S')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, CIDADE, CEP) values (41, 41, 'Barra D''Oeste',"
        " '13450-000')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, CIDADE, CEP) values (44, 44, 'CAMPINAS', '13000-000')",
        "insert into VENDEDORCLIENTE (PK, FK_VENDEDORES, FK_ENTIDADES) values (1, 51, 41)",
        "insert into VENDEDORCLIENTE (PK, FK_VENDEDORES, FK_ENTIDADES) values (2, 52, 44)",
        "insert into VENDEDORCLIENTE (PK, FK_VENDEDORES, FK_ENTIDADES) values (3, 53, 45)",
    });
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

TEST_F(ClientesPorVendedorImpresso, ImprimeOsClientesFiltrados) {
  const struct {
    const char *Inicial, *Final, *Cidade, *CepInicial, *CepFinal;
    // The names expected on the page, in printed order; an empty list stands for the generator's
    // empty result stop instead of a page.
    std::vector<std::string> Clientes;
  } Casos[] = {
      {"12", "99", "", "00000-000", "99999-999", {"MARIA", "JOAO"}},
      {"12", "12", "", "00000-000", "99999-999", {"MARIA"}},
      {"12", "150", "", "00000-000", "99999-999", {"MARIA", "JOAO", "PEDRO"}},
      {"12", "99", "Barra D'Oeste", "00000-000", "99999-999", {"MARIA"}},
      {"12", "99", "X' or '1'='1", "00000-000", "99999-999", {}},
      {"12", "99", "", "13000-000", "13099-999", {"JOAO"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicial) + "|" + C.Final + "|" + C.Cidade + "|" + C.CepInicial);
    // A new selection for each case, so no filter text is carried over from the one before.
    TSelRelClientesPorVendedor F(nullptr);
    F.DBLCConfiguracao->AtribuiText("112");
    F.DBLCVendedorInicial->AtribuiText(C.Inicial);
    F.DBLCVendedorFinal->AtribuiText(C.Final);
    F.EDCidade->SetText(C.Cidade);
    F.EDCepInicial->SetText(C.CepInicial);
    F.EDCepFinal->SetText(C.CepFinal);
    const std::string Arquivo = Amb.Filas / "Relatorio.txt";
    // Without this, a case that wrote nothing would read the previous case's report and could pass
    // on it.
    std::filesystem::remove(Arquivo);
    // The option click, the file name and the handler for the next form all have to be in place
    // before BtnImprime is clicked, because the whole print runs inside that click.
    Amb.Configura([](TLibConfigImpressao& Config) { TDriverSemJanela::Clica(*Config.CKArquivo); });
    Amb.SalvaComo(Arquivo);
    // The form opened during the print has its timer fired by hand, so the print does not wait for
    // real time to pass.
    Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
    std::string Falha;
    try {
      F.BtnImprime->Click();
    } catch (const std::exception& E) {
      // The exception's text is kept rather than left to end the test, since the empty case
      // expects one with an exact message.
      Falha = E.what();
    }
    // The streamed front() is evaluated only when the expectation fails, that is, when there is at
    // least one message to show.
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    if (C.Clientes.empty()) {
      EXPECT_EQ(Falha, "Resultado de relatorio localizado está vazio.");
      continue;
    }
    EXPECT_EQ(Falha, "");
    const std::string Texto = LeArquivo(Arquivo);
    EXPECT_NE(Texto.find("Vend.  Vendedor        Cli.   Nome"), std::string::npos) << Texto;
    std::vector<std::string> Impressos;
    // Takes the customer's name from a detail line: six digits, the seller in capitals, a number,
    // one space, then the captured name. A line such as "000012 ANA 41 MARIA" yields MARIA;
    // headings do not start with six digits and are passed over.
    static const std::regex Linha(R"((?:^|\n)\d{6} +[A-Z]+ +\d+ ([A-Z]+))");
    for (std::sregex_iterator I(Texto.begin(), Texto.end(), Linha), Fim; I != Fim; ++I) Impressos.push_back((*I)[1]);
    EXPECT_EQ(Impressos, C.Clientes) << Texto;
  }
}

}  // namespace
