// The Contmatic screen over a real database, typed and clicked as a user
// does: a month's received and outgoing invoices written to their two files
// and compared byte for byte with the records worked from the layout; the
// day checks, the file names shown, an empty pass and a company without a
// state.
#include <gtest/gtest.h>

#include <filesystem>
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
#include "tests/forms/SituacaoTributariaTeste.h"

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

// Company 1 in SP with its group's default accounts; outgoing invoice 123 of
// 05/05/2024 to a customer in SP with items of CFOPs 5.102 (ICMS 18 %, IPI
// 10,00, freight 5,00) and 6.102 (exempt); received invoice 77 of 10/05/2024
// from a person in MG without state registration (ICMS 12 %, IPI exempt).
const std::vector<std::string> DadosContmatic{
    "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
    "insert into CONTASINTEGRACAOCONTABIL (PK, FK_GRUPOEMPRESAS, CLIENTESSINTETICO, FORNECEDORESSINTETICO)"
    " values (901, 1, '1.1.2', '2.1.1')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, CNPJ, PESSOAJURIDICA)"
    " values (950, 942, 'CLIENTE TESTE LTDA', 'S', 1, '11.222.333/0001-81', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, CPF, PESSOAJURIDICA)"
    " values (951, 943, 'FORNECEDOR PESSOA', 'S', 1, '123.456.789-09', 'N')",
    "insert into ENTIDADESDADOSCONTABEIS (FK_ENTIDADES, CONTACLIENTE) values (950, 'C-42')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, FK_ESTADOS)"
    " values (951, 951, 2, 'RUA MINEIRA', 31)",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (901, 1, '5.102', 'VENDA')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (902, 1, '6.102', 'VENDA')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (903, 1, '1.102', 'COMPRA')",
    "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (901, 900, 'TRIB', 'T')",
    "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (902, 940, 'ISENTA', 'I')",
    "insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (901, '90', 'TRIB', 'T')",
    "insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (902, '91', 'ISENTA', 'I')",
    "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (901, '7318.15.00', 'PARAFUSOS DE ACO')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_CLASSIFICACAOFISCALIPI)"
    " values (901, 1, 'PAR01', 'PARAFUSO', 901)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (901, 901, 'PAR01', 'PARAFUSO', 'S')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, ESPECIE)"
    " values (901, 1, 901, 'VENDAS', '1', 'NF')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO, DATASAIDA,"
    " CNPJ, INSCESTADUAL, NOMECLIENTE) values (901, 1, 901, 123, 950, '2024-05-05', '2024-05-06',"
    " '11.222.333/0001-81', '123.456.789.110', 'CLIENTE TESTE LTDA')",
    "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (901, 901, 2, 'SP')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL,"
    " BASEICMS, ALIQUOTAICMS, VALORICMS, BASEIPI, VALORIPI, FRETEPROPORCIONAL)"
    " values (901, 901, 901, 901, 901, 901, 1, 2, 50, 100, 100, 18, 18, 100, 10, 5)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL)"
    " values (902, 901, 901, 902, 902, 902, 2, 1, 30, 30)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, ESPECIE, DATAEMISSAO,"
    " DATALANCAMENTO) values (901, 1, 951, 77, '2', 'NFE', '2024-05-10', '2024-05-12')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_SITUACAOTRIBUTARIAIPI, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL,"
    " BASEICMS, ALIQUOTAICMS, VALORICMS) values (901, 901, 901, 903, 901, 902, 1, 1, 200, 200, 200, 12, 24)"};

const std::string Z = "000000000000";
const std::string BlocoVazio = Z + "000000" + Z + Z + Z;
std::string B(size_t N) { return std::string(N, ' '); }

// The records of the layout written out field by field.
const std::string SaidaEsperada =
    // 5.102: accounting value 100,00 + 5,00 freight; ICMS 18 % on 100,00; IPI 10,00 on 100,00.
    "R1"
    "05"
    "05"
    "06"
    "05"
    "31"
    "NF "
    "1  "
    "000123"
    "000000"
    "5.102"
    "000000010500" +
    ("000000010000"
     "180000"
     "000000001800" +
     Z + Z) +
    BlocoVazio + BlocoVazio + BlocoVazio + BlocoVazio +
    "000000010000"
    "000000001000" +
    Z + Z + Z + Z + Z + Z + Z + Z +
    "0"
    "0000" +
    B(14) + "11222333000181" +
    "123456789110    "
    "CLIENTE TESTE LTDA" +
    B(17) + "C-42" + B(14) +
    "SP"
    "0000" +
    Z + Z + B(26) + "\r\n" + "R2" + B(8) +
    "7318.15.00"
    "PARAFUSOS DE ACO" +
    B(9) +
    "000000010000"
    "000000001000" +
    Z + B(50) + "\r\n" +
    // 6.102: 30,00 exempt of ICMS and of IPI.
    "R1"
    "05"
    "05"
    "06"
    "05"
    "31"
    "NF "
    "1  "
    "000123"
    "000000"
    "6.102"
    "000000003000" +
    (Z + "000000" + Z + "000000003000" + Z) + BlocoVazio + BlocoVazio + BlocoVazio + BlocoVazio + Z + Z +
    "000000003000" + Z + Z + Z + Z + Z + Z + Z +
    "0"
    "0000" +
    B(14) + "11222333000181" +
    "123456789110    "
    "CLIENTE TESTE LTDA" +
    B(17) + "C-42" + B(14) +
    "SP"
    "0000" +
    Z + Z + B(26) + "\r\n" + "R2" + B(8) +
    "7318.15.00"
    "PARAFUSOS DE ACO" +
    B(9) + Z + Z + "000000003000" + B(50);

const std::string EntradaEsperada =
    // A person of another state without state registration: flag "1", the group's supplier account.
    "R1"
    "10"
    "05"
    "12"
    "05"
    "31"
    "NFE"
    "2  "
    "000077"
    "000000"
    "1.102"
    "000000020000" +
    ("000000020000"
     "120000"
     "000000002400" +
     Z + Z) +
    BlocoVazio + BlocoVazio + BlocoVazio + BlocoVazio + Z + Z + "000000020000" + Z + Z + Z + Z + Z + Z + Z +
    "1"
    "0000" +
    B(14) + "CPF12345678909" + B(16) + "FORNECEDOR PESSOA" + B(18) + "2.1.1" + B(13) +
    "MG"
    "0000" +
    Z + Z + B(26) + "\r\n" + "R2" + B(8) +
    "7318.15.00"
    "PARAFUSOS DE ACO" +
    B(9) + Z + Z + "000000020000" + B(50);

class ExportacaoFiscalContmaticTelas : public ::testing::Test {
protected:
  explicit ExportacaoFiscalContmaticTelas(TTransporte Transporte = TTransporte::Local)
      : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(DadosContmatic);
    Pasta = fs::path(PastaDoPrograma()) / "contmatic";
    fs::remove_all(Pasta);
  }
  void TearDown() override { fs::remove_all(Pasta); }

  // The screen opened, the period and folder typed, the options clicked, Confirma clicked.
  std::vector<std::string> Exporta(const std::string& MesAno, const std::string& DiaFinal, int TipoNota) {
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&, TipoNota](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Exportação de Notas de Entrada e Saída para o Sistema de Escrita Fiscal da Contmatic");
      DigitaNoForm(F, "EDMesAnoMovimento", MesAno, "ENDiaInicial");
      DigitaNoForm(F, "ENDiaInicial", "1", "ENDiaFinal");
      DigitaNoForm(F, "ENDiaFinal", DiaFinal, "ENDiaIntegracao");
      DigitaNoForm(F, "ENDiaIntegracao", DiaFinal, "ECDiretorio");
      DigitaNoForm(F, "ECDiretorio", Pasta.string(), "ECApelido");
      DigitaNoForm(F, "ECApelido", "LOJA", "BtnConfirma");
      Driver::Clica(ControleDoForm(F, "RGTipoNota_" + std::to_string(TipoNota)));
      auto& Dipi = dynamic_cast<TCustomCheckBox&>(ControleDoForm(F, "CBIncluiDIPI"));
      if (!Dipi.Checked()) Driver::Clica(Dipi);
      NomesMostrados = {TextoDe(F, "ECArquivoNotasEntrada"), TextoDe(F, "ECArquivoNotasSaida")};
      Janelas.QuandoAbrir([&](TCustomForm& Espera) {
        Driver::Procura<TTimer>(Espera, "Timer")->Dispara();
        Janelas.QuandoAbrir([](TCustomForm& E) { Driver::Procura<TTimer>(E, "Timer")->Dispara(); });
      });
      Driver::Clica(ControleDoForm(F, "BtnConfirma"));
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina("AbreExportacaoFiscalContmatic", nullptr, {});
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  static std::string TextoDe(TCustomForm& F, const char* Nome) {
    return dynamic_cast<TCustomEdit&>(ControleDoForm(F, Nome)).Text();
  }
  std::string Le(const char* Nome) { return LeBytesArquivo((Pasta / Nome).string()); }

  void ConfereOsDoisArquivos() {
    EXPECT_EQ(Exporta("05/24", "31", 0), std::vector<std::string>{"Processo concluído."});
    EXPECT_EQ(NomesMostrados, (std::vector<std::string>{(Pasta / "LOJA.E05").string(), (Pasta / "LOJA.S05").string()}));
    EXPECT_EQ(Le("LOJA.S05"), SaidaEsperada);
    EXPECT_EQ(Le("LOJA.E05"), EntradaEsperada);
    EXPECT_EQ(FalhasContmatic(Le("LOJA.S05")), std::vector<std::string>{});
    EXPECT_EQ(FalhasContmatic(Le("LOJA.E05")), std::vector<std::string>{});
    EXPECT_EQ(std::distance(fs::directory_iterator(Pasta), {}), 2);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
  std::vector<std::string> NomesMostrados;
};

TEST_F(ExportacaoFiscalContmaticTelas, EntradasESaidasDoMes) { ConfereOsDoisArquivos(); }

// The taxed ICMS situation 900 turned to "O" (other) on the tax situations'
// screen: the received item's first ICMS block no longer holds the base of
// 200,00 at 12 % with 24,00 but 200,00 (1 x 200,00) as "outras".
TEST_F(ExportacaoFiscalContmaticTelas, SituacaoOutrasMudaADivisao) {
  // The screen requires an ICMS situation's Simples situation.
  Sessao.Executa({"update SITUACAOTRIBUTARIAICMS set FK_SITUACAOTRIBUTARIASIMPLES = 101 where PK in (901, 902)"});
  AlteraTipoSituacaoIcmsNaTela(Janelas, 900, "O");
  EXPECT_EQ(Sessao.Valor("select TIPOTRIBUTACAO from SITUACAOTRIBUTARIAICMS where PK = 901"), "O");
  EXPECT_EQ(Exporta("05/24", "31", 1), std::vector<std::string>{});  // an entry pass ends without a message
  std::string Esperada = EntradaEsperada;
  const std::string Tributado = "000000020000" "120000" "000000002400" + Z + Z;
  ASSERT_NE(Esperada.find(Tributado), std::string::npos);
  Esperada.replace(Esperada.find(Tributado), Tributado.size(), Z + "000000" + Z + Z + "000000020000");
  EXPECT_EQ(Le("LOJA.E05"), Esperada);
  EXPECT_EQ(FalhasContmatic(Le("LOJA.E05")), std::vector<std::string>{});
}

// "Somente Entradas" of a month without invoices: its message, no file, no
// closing message; the outgoing file's name blank.
TEST_F(ExportacaoFiscalContmaticTelas, SomenteEntradasSemNotas) {
  EXPECT_EQ(Exporta("06/24", "30", 1), std::vector<std::string>{"Não há Notas de Entrada a exportar."});
  EXPECT_EQ(NomesMostrados, (std::vector<std::string>{(Pasta / "LOJA.E06").string(), ""}));
  EXPECT_FALSE(fs::exists(Pasta / "LOJA.E06"));
}

// An outgoing pass without invoices shows its message, then the closing one.
TEST_F(ExportacaoFiscalContmaticTelas, SomenteSaidasSemNotas) {
  EXPECT_EQ(Exporta("06/24", "30", 2),
            (std::vector<std::string>{"Não há Notas de Saída a exportar.", "Processo concluído."}));
  EXPECT_TRUE(fs::is_empty(Pasta));
}

TEST_F(ExportacaoFiscalContmaticTelas, EmpresaSemEstado) {
  Sessao.Executa({"update EMPRESAS set FK_ESTADOS = null where PK = 1"});
  EXPECT_EQ(Exporta("05/24", "31", 0), std::vector<std::string>{"UF indefinida para o Licenciado."});
  EXPECT_TRUE(fs::is_empty(Pasta));
}

// A day the month lacks and a final day before the initial one are refused
// as the field is left, the focus kept on it; a shorter month lowers the
// final and integration days.
TEST_F(ExportacaoFiscalContmaticTelas, DiasDoMes) {
  std::vector<std::string> Textos;
  int Final = 0, Integracao = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    DigitaNoForm(F, "EDMesAnoMovimento", "01/24", "ENDiaFinal");
    DigitaNoForm(F, "ENDiaFinal", "31", "ENDiaIntegracao");
    DigitaNoForm(F, "ENDiaIntegracao", "31", "ECDiretorio");
    DigitaNoForm(F, "EDMesAnoMovimento", "02/24", "ECDiretorio");
    Final = std::stoi(TextoDe(F, "ENDiaFinal"));
    Integracao = std::stoi(TextoDe(F, "ENDiaIntegracao"));
    DigitaNoForm(F, "ENDiaInicial", "30", "ECDiretorio");
    EXPECT_EQ(F.ActiveControl(), &ControleDoForm(F, "ENDiaInicial"));
    DigitaNoForm(F, "ENDiaInicial", "10", "ENDiaFinal");
    DigitaNoForm(F, "ENDiaFinal", "9", "ECDiretorio");
    EXPECT_EQ(F.ActiveControl(), &ControleDoForm(F, "ENDiaFinal"));
    Textos = Roteiro.Textos();
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreRotina("AbreExportacaoFiscalContmatic", nullptr, {});
  EXPECT_EQ(Final, 29);
  EXPECT_EQ(Integracao, 29);
  EXPECT_EQ(Textos, (std::vector<std::string>{"Data inválida:30/02/24", "Dia Inicial maior que o Dia Final"}));
}

// The same over the application server on 127.0.0.1 with TLS.
class ExportacaoFiscalContmaticTcp : public ExportacaoFiscalContmaticTelas {
protected:
  ExportacaoFiscalContmaticTcp() : ExportacaoFiscalContmaticTelas(TTransporte::Tcp) {}
};

TEST_F(ExportacaoFiscalContmaticTcp, EntradasESaidasPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereOsDoisArquivos();
}

}  // namespace
