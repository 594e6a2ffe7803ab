// The paper correction letter printed by the registration's print button to
// a folder queue and read back as the printer gets it: every line and column
// of the letter for a company customer and for a person, the copies chosen in
// the set-up, and a letter whose retifications go past their last line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/os/IniFile.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Series 9001 of model 01; invoice 9011 (number 123) of the company customer
// 9001 and 9012 (number 124) of the person 9002, each with a letter marking
// codes 1, 12 and 20; invoice 9013 (number 125) with a letter of six long
// retifications.
class CartaCorrecaoPapel : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(Cadastros);
    // The default queue a dot-matrix printer of driver 1.
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    std::vector<std::string> Sql = {
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (9001, 9001, 'epson lx-300', 1, 0)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, SERIENOTAFISCAL, ATIVO)"
        " values (9001, 1, 1, 9, '9', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, FK_PAISES, CNPJ, INSCRICAOESTADUAL)"
        " values (9001, 9001, 'CLIENTE JURIDICO LTDA', 'S', 1, 1, '11.222.333/0001-81', '123.456.789.110')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO, NUMERO,"
        " COMPLEMENTO, BAIRRO, CIDADE, CEP) values (9001, 9001, 1, 35, 'RUA B', '20', 'SALA 3', 'VILA NOVA',"
        " 'CAMPINAS', '13000-000')",
        // A name holding a printer command reaches the printer as blanks.
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, FK_PAISES, CPF, RG) values (9002, 9002,"
        " 'JOSÉ' || ascii_char(27) || 'E DA SILVA', 'S', 1, 1, '123.456.789-09', '12.345.678-9')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, ENDERECO, BAIRRO, CIDADE,"
        " CEP) values (9002, 9002, 2, 35, 'AVENIDA C', 'JARDIM', 'SANTOS', '11000-000')",
    };
    for (const auto& [Pk, Numero, Entidade] : {std::tuple{9011, 123, 9001}, {9012, 124, 9002}, {9013, 125, 9001}}) {
      const std::string P = std::to_string(Pk);
      Sql.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES,"
                    " DATAEMISSAO, NOMECLIENTE, STATUSNOTA) values (" + P + ", 1, 9001, " + std::to_string(Numero) +
                    ", " + std::to_string(Entidade) + ", date '2026-03-01', 'CLIENTE', 'T')");
      Sql.push_back("insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, FK_SERIENOTA, DATAEMISSAO, HORAEMISSAO,"
                    " NUMEROSEQUENCIACCE) values (" + P + ", " + P + ", 9001, date '2026-03-02', time '08:00', 1)");
    }
    for (const char* Carta : {"9011", "9012"}) {
      const std::string C = Carta;
      Sql.push_back("insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
                    " values (" + C + "1, " + C + ", 1, 'Razão Social', 'EMPRESA TESTE LTDA')");
      Sql.push_back("insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
                    " values (" + C + "2, " + C + ", 12, 'Quantidade', 'ONDE SE LE 10 UNIDADES LEIA-SE 12')");
      Sql.push_back("insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
                    " values (" + C + "3, " + C + ", 20, 'COR DO PRODUTO', 'AZUL')");
    }
    // Six retifications of four lines: 24 lines where 19 fit.
    std::string Longa;
    for (int I = 1; I <= 40; ++I) Longa += "PALAVRA" + std::to_string(100 + I) + " ";
    for (int Codigo = 1; Codigo <= 6; ++Codigo)
      Sql.push_back("insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
                    " values (9013" + std::to_string(Codigo) + ", 9013, " + std::to_string(Codigo) + ", 'X', '" +
                    Longa + "')");
    Sessao.Executa(Sql);
  }

  // The letter printed by its print button with that many copies in the
  // set-up (none typed: the default), as the queue got it.
  std::string Imprime(int Carta, const char* Copias) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadCartaCorrecao").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Carta));
    Tela->Show();
    int Padrao = 0;
    Amb.Configura([&Padrao, Copias](TLibConfigImpressao& Config) {
      Padrao = static_cast<int>(Config.EDCopias->LeAsInteger());
      if (!*Copias) return;
      Config.FocusControl(Config.EDCopias);
      Config.EDCopias->SelectAll();
      TDriverSemJanela::Digita(Copias);
    });
    TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(*Tela, "BtnImprime"));
    EXPECT_EQ(Padrao, 2);
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    return Amb.Filas.Trabalho(++Trabalhos);
  }

  // The expected job: its first line's company town and today's date.
  static std::string Esperado(const std::string& Nome) {
    std::string Texto = LeArquivo(std::string(KV_PASTA_FIXTURES) + "/cartas-correcao/" + Nome);
    const std::string Marca = "@CIDADE-E-DATA@";
    const std::string Linha1 = PadR(" SAO PAULO, " + DataPorExtenso(Date()), 85, ' ');
    for (size_t P; (P = Texto.find(Marca)) != std::string::npos;) Texto.replace(P, Marca.size(), Linha1);
    return Texto;
  }

  static std::vector<std::string> Paginas(const std::string& Trabalho) {
    std::vector<std::string> R;
    size_t Inicio = 0;
    for (size_t Fim; (Fim = Trabalho.find('\f', Inicio)) != std::string::npos; Inicio = Fim + 1)
      R.push_back(Trabalho.substr(Inicio, Fim - Inicio));
    EXPECT_EQ(Inicio, Trabalho.size()) << "after the last page";
    return R;
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  int Trabalhos = 0;
};

}  // namespace

// A company customer and a person, codes 1, 12 and 20 marked, three copies:
// the printer gets each copy on its own page, byte for byte.
TEST_F(CartaCorrecaoPapel, CartaPorCopiaComoImpressa) {
  const struct {
    int Carta;
    const char* Arquivo;
  } Casos[] = {{9011, "PessoaJuridica.prn"}, {9012, "PessoaFisica.prn"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Arquivo);
    const std::string Trabalho = Imprime(Caso.Carta, "3");
    EXPECT_EQ(Trabalho, Esperado(Caso.Arquivo));
    EXPECT_EQ(Paginas(Trabalho).size(), 3u);
  }
}

// Past line 46 the retifications go on on a new page of the same copy under
// the first 27 lines again; the closing lines only on the copy's last page.
TEST_F(CartaCorrecaoPapel, RetificacoesLongasContinuamNaPaginaSeguinte) {
  const std::vector<std::string> P = Paginas(Imprime(9013, ""));
  ASSERT_EQ(P.size(), 4u);  // two copies of two pages
  const auto Linhas = [](const std::string& Pagina) {
    std::vector<std::string> R;
    size_t Inicio = 0;
    for (size_t Fim; (Fim = Pagina.find("\r\n", Inicio)) != std::string::npos; Inicio = Fim + 2)
      R.push_back(Pagina.substr(Inicio, Fim - Inicio));
    R.push_back(Pagina.substr(Inicio));
    return R;
  };
  const std::vector<std::string> Primeira = Linhas(P[0]), Segunda = Linhas(P[1]);
  ASSERT_EQ(Primeira.size(), 47u);  // lines 0 to 46
  ASSERT_GE(Segunda.size(), 63u);
  for (int L = 1; L <= 27; ++L) EXPECT_EQ(Segunda[L], Primeira[L]) << L;
  EXPECT_EQ(Primeira[28].substr(0, 8), "   1    ");
  EXPECT_EQ(Primeira[44].substr(0, 8), "   5    ");
  // The fifth's last line and the sixth's four.
  EXPECT_EQ(Segunda[28].substr(0, 8), "        ");
  EXPECT_EQ(Segunda[29].substr(0, 8), "   6    ");
  EXPECT_EQ(Segunda[32].substr(0, 8), "        ");
  EXPECT_EQ(Segunda[33], "");
  EXPECT_EQ(Segunda[47], " " + std::string(132, '-'));
  EXPECT_NE(Segunda[62].find("EMPRESA TESTE LTDA"), std::string::npos);
  EXPECT_EQ(P[2], P[0].substr(P[0].size() - P[2].size()));
  EXPECT_EQ(P[3], P[1]);
}
