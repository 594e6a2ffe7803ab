// The REDF screen over a real database, typed and clicked as a user does:
// an inclusion and a cancellation file for a selection with a cancelled
// invoice, as the layout gives them; nothing written for an empty one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/exportacoes/ExportacoesTela.h"
#include "platform/data/Field.h"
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

// Invoices 123 and 124 (cancelled) of series 1 on 05/03/2024 and
// 20/03/2024, an item each of nature 5.102, counted in the total.
const std::vector<std::string> DadosREDF{
    "update EMPRESAS set CNPJ = '11.222.333/0001-81', CCM = '1.234.567-8' where PK = 1",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL)"
    " values (901, 1, '5.102', 'VENDA', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, CNPJ)"
    " values (50, 50, 'CLIENTE', 'S', 1, 1, '22.333.444/0001-81')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, FK_MODELODOCUMENTOFISCAL)"
    " values (901, 1, 1, 'SERIE 1', '1', 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (1, 1, 'P1', 'PARAFUSO', 1)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'P1', 'PARAFUSO', 'S')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO, CNPJ,"
    " NOMECLIENTE, STATUSNOTA, ENTRADASAIDA, TOTALMERCADORIAS, TOTALNOTASAIDA) values (901, 1, 901, 123, 50,"
    " '2024-03-05', '22.333.444/0001-81', 'CLIENTE', 'N', 'S', 20, 20)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO, CNPJ,"
    " NOMECLIENTE, STATUSNOTA, MOTIVOCANCELAMENTO, ENTRADASAIDA, TOTALMERCADORIAS, TOTALNOTASAIDA) values (902, 1, 901,"
    " 124, 50, '2024-03-20', '22.333.444/0001-81', 'CLIENTE', 'C', 'ERRO DE' || ascii_char(13) || ascii_char(10) ||"
    " 'DIGITACAO', 'S', 10, 10)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, CODITEM,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (901, 901, 1, 901, 1, 'PARAFUSO', 2, 10, 20)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL, CODITEM,"
    " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (902, 902, 1, 901, 1, 'PARAFUSO', 1, 10, 10)"};

class ExportaREDFTelas : public ::testing::Test {
protected:
  explicit ExportaREDFTelas(TTransporte Transporte = TTransporte::Local) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(DadosREDF);
    Pasta = fs::path(PastaDoPrograma()) / "redf";
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
  }
  void TearDown() override { fs::remove_all(Pasta); }

  std::vector<std::string> Gera(const std::string& Inicial, const std::string& Final) {
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Envio da Nota Fiscal Paulista - REDF (Notas Fiscais Modelo 1 e 1A)");
      // A lookup stays enabled for its buttons: its edit says whether it can be typed in.
      EXPECT_FALSE(dynamic_cast<TKvCustomComboBox1&>(ControleDoForm(F, "DbLCBCodigoInicial")).Edit()->Enabled());
      DigitaNoForm(F, "EDDataInicial", Inicial, "EDDataFinal");
      DigitaNoForm(F, "EDDataFinal", Final, "DbLCBSerieNota");
      DigitaNoForm(F, "ECDiretorio", Pasta.string(), "ECArquivoNF");
      Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Driver::Clica(ControleDoForm(F, "BtnConfirma"));
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina("AbreExportaREDF", nullptr, {});
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  std::string Le(const char* Nome) { return LeBytesArquivo((Pasta / Nome).string()); }

  void ConfereInclusaoECancelamento() {
    EXPECT_EQ(Gera("01/03/2024", "31/03/2024"),
              std::vector<std::string>{"Arquivo REDF gerado com sucesso !\r\rRegiotros Tipo 20: 00000002\r"
                                       "Regiotros Tipo 30: 00000002\rRegiotros Tipo 40: 00000002\r"
                                       "Regiotros Tipo 50: 00000002\rRegiotros Tipo 60: 00000002\r"
                                       "Notas Canceladas.: 00000001\r"});
    const std::string Inclusao = Le("REDF_Inclusao.txt"), Cancelamento = Le("REDF_Cancelamentos.txt");
    EXPECT_EQ(FalhasREDF(Inclusao), std::vector<std::string>{});
    EXPECT_EQ(FalhasREDF(Cancelamento), std::vector<std::string>{});
    EXPECT_EQ(Inclusao.substr(0, 49),
              "\xEF\xBB\xBF"
              "10|1,00|11222333000181|05/03/2024|20/03/2024\r\n");
    EXPECT_EQ(Inclusao.substr(49, 115),
              "20|I||VENDA|1|123|05/03/2024 00:00:00|05/03/2024 00:00:00|1|5102||12345678|"
              "22333444000181|CLIENTE||||||||Brasil||\r\n");
    EXPECT_EQ(Cancelamento,
              "\xEF\xBB\xBF"
              "10|1,00|11222333000181|20/03/2024|20/03/2024\r\n"
              "20|C|ERRO DE DIGITACAO|VENDA|1|124|20/03/2024 00:00:00|20/03/2024 00:00:00|1|5102||12345678|"
              "22333444000181|CLIENTE||||||||Brasil||\r\n"
              "90|00001|00000|00000|00000|00000\r\n");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

TEST_F(ExportaREDFTelas, InclusaoECancelamento) { ConfereInclusaoECancelamento(); }

TEST_F(ExportaREDFTelas, SelecaoVaziaNaoGravaNada) {
  EXPECT_EQ(Gera("01/04/2024", "30/04/2024"), std::vector<std::string>{});
  EXPECT_TRUE(fs::is_empty(Pasta));
}

// The screen's module with the bounds of empty number lookups (0 and
// 999999999) takes every number of the chosen series; any series ignores
// the bounds.
TEST_F(ExportaREDFTelas, LimitesDosNumerosDaSerie) {
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
                  " STATUSNOTA, ENTRADASAIDA) values (903, 1, 901, 999999999, 50, '2024-03-10', 'N', 'S')"});
  const struct {
    int Serie, Inicial, Final;
    const char* Numeros;
  } Casos[] = {{901, 0, 999999999, "123 124 999999999 "},
               {901, 124, 124, "124 "},
               {901, 0, 123, "123 "},
               {0, 124, 124, "123 124 999999999 "}};
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    for (const auto& C : Casos) {
      TKvClientDataSet N;
      AbreExportacao(Tela, N, "dspNotasFiscaisSaida",
                     {{"iFK_Empresas", TValor::Inteiro32(1)},
                      {"iFK_SerieNota", TValor::Inteiro32(C.Serie)},
                      {"iNotaInicial", TValor::Inteiro32(C.Inicial)},
                      {"iNotaFinal", TValor::Inteiro32(C.Final)},
                      {"dInicial", TValor::Data(EncodeDate(2024, 3, 1))},
                      {"dFinal", TValor::Data(EncodeDate(2024, 3, 31))},
                      {"sInclueCancelas", TValor::Texto("S")}});
      std::string Numeros;
      for (N.First(); !N.Eof(); N.Next()) Numeros += N.FieldByName("CodigoNota").AsString() + " ";
      EXPECT_EQ(Numeros, C.Numeros) << C.Serie << " " << C.Inicial << "-" << C.Final;
    }
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreExportaREDF", nullptr, {});
}

// The same over the application server on 127.0.0.1 with TLS.
class ExportaREDFTcp : public ExportaREDFTelas {
protected:
  ExportaREDFTcp() : ExportaREDFTelas(TTransporte::Tcp) {}
};

TEST_F(ExportaREDFTcp, InclusaoECancelamentoPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereInclusaoECancelamento();
}

}  // namespace
