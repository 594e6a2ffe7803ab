// The import content sheet's three screens over a real database, typed and
// clicked as a user does: the values computed as of a date, the file of the
// products still to send compared byte for byte, and the authority's answer
// read into the products' rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "client/RotinasAbertura.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/VerificaArquivosFiscais.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

// Company 1 with its address in SP; product 701 "P001" (NCM 7318.15.00, unit
// UN, barcode type 2) made of two units of the imported input 702, bought on
// 02/04/2024 at 10,00 each; ten sold to another state in April at 50,00 less
// 6,00 of ICMS each. Company 2 of another group holds product 703 "P001" too.
const std::vector<std::string> DadosFCI{
    "update EMPRESAS set CNPJ = '11.444.777/0001-61', NOME = 'METALURGICA ALFA', INSCRESTAD = '110.042.490.114',"
    " ENDERECO = 'RUA DAS FLORES', NUMERO = '120', COMPLEMENTO = '', CEP = '01001-000', MUNICIPIO = 'SAO PAULO',"
    " FK_ESTADOS = (select PK from ESTADOS where SIGLAESTADOS = 'SP') where PK = 1",
    "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (705, 705, 'OUTRO')",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (705, 705, 'SEGUNDA', 705)",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA) values (701, '3.102')",
    "insert into NATUREZAFISCAL (PK, CODIGONATUREZA) values (702, '6.101')",
    "insert into UNIDADEMEDIDAFCI (PK, ABREVIATURA) values (701, 'UN')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, FK_UNIDADEMEDIDAFCI) values (701, 'UN', 701)",
    "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO) values (701, '7318.15.00')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_CLASSIFICACAOFISCALIPI, FK_UNIDADEESTOQUE,"
    " FK_TIPOCODIGOBARRAS) values (701, 1, 'P001', 'PARAFUSO ACO', 701, 701, 2)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (702, 1, 'I001', 'ACO IMPORTADO')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (703, 705, 'P001', 'OUTRO PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA) values (701, 701, 'P001', 7891234567895)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (702, 702, 'I001')",
    "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE) values (701, 701, 702, 2)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, DATAEMISSAO) values (701, 1, '2024-04-02')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_NATUREZAFISCAL, QUANTIDADEITEM,"
    " VALORTOTAL) values (701, 701, 702, 701, 5, 50)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, STATUSNOTA) values (701, 1, 701,"
    " '2024-04-15', 'A')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, QUANTIDADEITEM,"
    " VALORTOTAL, VALORICMS, VALORIPI) values (701, 701, 701, 702, 10, 500, 60, 0)"};

const std::string Cabecalho = "0000|11444777000161|METALURGICA ALFA|1.0|X|Y|Z|15/05/2024 10:32:11";

class FCITelas : public ::testing::Test {
protected:
  explicit FCITelas(TTransporte Transporte = TTransporte::Local) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(DadosFCI);
    Pasta = fs::path(PastaDoPrograma()) / ("fci-" + std::to_string(::getpid()));
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
  }
  void TearDown() override { fs::remove_all(Pasta); }

  // The routine opened, Digita run on its form, confirmed under the wait
  // window, closed with Esc; the messages shown.
  std::vector<std::string> Executa(const char* Rotina, const std::function<void(TCustomForm&)>& Digita) {
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Digita(F);
      Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Driver::Clica(ControleDoForm(F, "BtnConfirma"));
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina(Rotina, nullptr, {});
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  std::vector<std::string> Calcula(const std::string& Data) {
    return Executa("AbreCalculaValoresFCI", [&](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Calcula Valores FCI");
      DigitaNoForm(F, "EDProcessamento", Data, "BtnConfirma");
    });
  }

  std::vector<std::string> Importa(const std::vector<std::string>& Linhas) {
    const fs::path Arquivo = Pasta / "retorno.txt";
    {
      std::ofstream S(Arquivo, std::ios::binary);
      S << "\xEF\xBB\xBF";
      for (const std::string& L : Linhas) S << L << "\r\n";
    }
    return Executa("AbreImportaFCI", [&](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Importa FCI");
      DigitaNoForm(F, "ECArquivo", Arquivo.string(), "BtnConfirma");
    });
  }

  TLinhas LinhasFCI() {
    return Sessao.Linhas(
        "select FK_EMPRESAS, DATA, PRECOMEDIOVENDASINTERESTADUAL, VALORPARCELAIMPORTADA, CONTEUDOIMPORTACAO,"
        " coalesce(CODIGOFCI, ''), coalesce(INDICADORVALIDACAO, '') from PRODUTOSFCI where FK_PRODUTOS = 701"
        " order by coalesce(CODIGOFCI, ''), PK");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

// 2 x 10,00 = 20,00 imported; (500 - 60) / 10 = 44,00; 20 / 44 = 45,45 %.
TEST_F(FCITelas, CalculaValoresNaData) {
  EXPECT_EQ(Calcula("03/05/24"), std::vector<std::string>{"Cálculo concluído."});
  EXPECT_EQ(LinhasFCI(), (TLinhas{{"1", "03/05/2024", "44.00", "20.00", "45.45", "", ""}}));
}

// The file named by the base date holds the product still to send, in
// UTF-8 after the byte-order mark, lines ended by CR LF.
TEST_F(FCITelas, ExportaArquivoDoProduto) {
  Sessao.Executa({"insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, PRECOMEDIOVENDASINTERESTADUAL,"
                  " VALORPARCELAIMPORTADA, CONTEUDOIMPORTACAO) values (701, 1, 701, current_date - 1, 1234.5, 500,"
                  " 40.5)"});
  EXPECT_EQ(Executa("AbreExportaFCI",
                    [&](TCustomForm& F) {
                      EXPECT_EQ(F.Caption(), "Exporta FCI");
                      DigitaNoForm(F, "EDDataBase", "03/05/24", "ECDiretorio");
                      EXPECT_EQ(dynamic_cast<TCustomEdit&>(ControleDoForm(F, "ECArquivo")).Text(),
                                "ArquivoFCI_240503.txt");
                      DigitaNoForm(F, "ECDiretorio", Pasta.string(), "BtnConfirma");
                    }),
            std::vector<std::string>{"Arquivo gerado com sucesso."});
  EXPECT_EQ(LeBytesArquivo((Pasta / "ArquivoFCI_240503.txt").string()),
            "\xEF\xBB\xBF"
            "0000|11444777000161|METALURGICA ALFA|1.0\r\n"
            "0001|Texto em caracteres UTF-8: (dígrafo BR)'ção',(dígrafo espanhol-enhe)'ñ',(trema)'Ü',(ordinais)'ªº',"
            "(ligamento s+z alemão)'ß'.\r\n"
            "0010|11444777000161|METALURGICA ALFA|110042490114|RUA DAS FLORES, 120|01001000|SAO PAULO|SP\r\n"
            "0990|4\r\n"
            "5001\r\n"
            "5020|PARAFUSO ACO|73181500|P001|7891234567895|UN|1234,50|500,00|40,50\r\n"
            "5990|3\r\n"
            "9001\r\n"
            "9900|0000|1\r\n"
            "9900|0010|1\r\n"
            "9900|5020|1\r\n"
            "9990|5\r\n"
            "9999|13\r\n");
}

// The answer fills the row without a code, then updates the row of the same
// code, then adds a row for a new code; lines of other records and unknown
// products are skipped; the other company's product of the same code is
// left alone.
TEST_F(FCITelas, ImportaRetornoNasLinhasDoProduto) {
  Sessao.Executa({"insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CONTEUDOIMPORTACAO)"
                  " values (701, 1, 701, '2024-05-03', 45.45)"});
  const std::string Linha = "5020|PARAFUSO ACO|73181500|P001|7891234567895|UN|44,00|20,00|45,45|";
  EXPECT_EQ(Importa({Cabecalho, "0010|11444777000161|X", Linha + "C1|VALIDO", "5020|X|1|NAOEXISTE|||1|1|1|C9|OK"}),
            std::vector<std::string>{"Arquivo gerado com sucesso."});
  EXPECT_EQ(LinhasFCI(), (TLinhas{{"1", "15/05/2024", "44.00", "20.00", "45.45", "C1", "VALIDO"}}));
  EXPECT_EQ(Importa({Cabecalho, Linha + "C1|REVISTO"}), std::vector<std::string>{"Arquivo gerado com sucesso."});
  EXPECT_EQ(LinhasFCI(), (TLinhas{{"1", "15/05/2024", "44.00", "20.00", "45.45", "C1", "REVISTO"}}));
  EXPECT_EQ(Importa({Cabecalho, Linha + "C2|NOVO"}), std::vector<std::string>{"Arquivo gerado com sucesso."});
  EXPECT_EQ(LinhasFCI(), (TLinhas{{"1", "15/05/2024", "44.00", "20.00", "45.45", "C1", "REVISTO"},
                                  {"1", "15/05/2024", "44.00", "20.00", "45.45", "C2", "NOVO"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOSFCI where FK_PRODUTOS = 703"), "0");
}

// Another company's answer and a short product line store nothing.
TEST_F(FCITelas, RetornoRecusadoNaoGravaNada) {
  EXPECT_EQ(Importa({"0000|22333444000181|OUTRA|1.0|X|Y|Z|15/05/2024", "5020|A|1|P001|||1|1|1|C1|OK"}),
            std::vector<std::string>{
                "Arquivo não pertence a empresa selecionada. CNPJ do Arquivo: 22.333.444/0001-81"});
  EXPECT_EQ(Importa({Cabecalho, "5020|A|1|P001|||1|1|1|C1|OK", "5020|PARAFUSO|73181500|P001"}),
            std::vector<std::string>{"Linha 3 do arquivo: o registro 5020 tem 4 campos, e não 11."});
  EXPECT_TRUE(LinhasFCI().empty());
}

// The three over the application server on 127.0.0.1 with TLS: the
// calculation's right and every written row's company checked there.
class FCITcp : public FCITelas {
protected:
  FCITcp() : FCITelas(TTransporte::Tcp) {}
};

TEST_F(FCITcp, CalculaExportaEImportaPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  EXPECT_EQ(Calcula(""), std::vector<std::string>{"Cálculo concluído."});
  EXPECT_EQ(Calcula("03/05/24"), std::vector<std::string>{"Cálculo concluído."});
  EXPECT_EQ(Executa("AbreExportaFCI",
                    [&](TCustomForm& F) { DigitaNoForm(F, "ECDiretorio", Pasta.string(), "BtnConfirma"); }),
            std::vector<std::string>{"Arquivo gerado com sucesso."});
  EXPECT_EQ(Importa({Cabecalho, "5020|PARAFUSO ACO|73181500|P001|7891234567895|UN|44,00|20,00|45,45|C1|VALIDO"}),
            std::vector<std::string>{"Arquivo gerado com sucesso."});
  EXPECT_EQ(LinhasFCI(), (TLinhas{{"1", "15/05/2024", "44.00", "20.00", "45.45", "C1", "VALIDO"}}));
}

}  // namespace
