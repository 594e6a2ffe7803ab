// The model-21 screen over a real database, typed and clicked as a user
// does: the three files of a month's invoice compared byte for byte with
// the records worked from the layout, and three empty files for an empty
// month.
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

namespace {

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

// Company 1 in SP; series 7 ("1", model 21); customer 42 of group 1 without
// IE; invoice 123 on 15/03/2024 of reference 03/2024 with one taxed item.
const std::vector<std::string> DadosModelo21{
    "update EMPRESAS set FK_ESTADOS = 35 where PK = 1",
    "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (901, 0, 'TRIB', 'T')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (901, 1, '5.303', 'COMUNIC')",
    "insert into GRUPOENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGOGRUPO, DESCRICAO) values (901, 1, 1, 'TELEFONIA')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, CNPJ, FK_GRUPOENTIDADESCLIENTE)"
    " values (50, 42, 'TELEFONIA CLIENTE LTDA', 'S', 1, 1, '11.222.333/0001-81', 901)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, FK_MODELODOCUMENTOFISCAL)"
    " values (901, 1, 7, 'COMUNICACAO', '1', 20)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (901, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, CODIGOSERVICO)"
    " values (1, 1, 'SRV01', 'SERVICO DE TELEFONIA', 1, 104)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
    " values (1, 1, 'SRV01', 'SERVICO DE TELEFONIA', 'S')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO, DATAREFERENCIA,"
    " CNPJ, NOMECLIENTE, STATUSNOTA, AUTENTICACAODIGITAL, TOTALNOTASAIDA, TELEFONE) values (901, 1, 901, 123, 50,"
    " '2024-03-15', '2024-03-01', '11.222.333/0001-81', 'TELEFONIA CLIENTE LTDA', 'N',"
    " '1A2B.3C4D.5E6F.7A8B.9C0D.1E2F.3A4B.5C6D', 100, '(11) 3333-4444')",
    "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF, ENDERECO, NUMERO, CEP, BAIRRO, CIDADE)"
    " values (901, 901, 2, 'SP', 'RUA DO TELEFONE', 's/n', '01001-000', 'CENTRO', 'SAO PAULO')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_UNIDADEMEDIDA, CODITEM, DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO,"
    " VALORTOTAL, BASEICMS, VALORICMS, ALIQUOTAICMS) values (901, 901, 1, 901, 901, 901, 1, 'SERVICO DE TELEFONIA',"
    " 1, 100, 100, 100, 25, 25)"};

class ExportaNFComunicacaoTelas : public ::testing::Test {
protected:
  explicit ExportaNFComunicacaoTelas(TTransporte Transporte = TTransporte::Local)
      : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(DadosModelo21);
    Pasta = fs::path(PastaDoPrograma()) / "modelo21";
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
  }
  void TearDown() override { fs::remove_all(Pasta); }

  std::vector<std::string> Gera(const std::string& MesAno) {
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Envio da Nota Fiscal de Comunicações - Modelo 21");
      DigitaNoForm(F, "EDMesAno", MesAno, "DbLCBSerieNota");
      DigitaNoForm(F, "DbLCBSerieNota", "7", "DbCBStatusArquivo");
      DigitaNoForm(F, "ECDiretorio", Pasta.string(), "BtnConfirma");
      Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Driver::Clica(ControleDoForm(F, "BtnConfirma"));
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina("AbreExportaNFComunicacao", nullptr, {});
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  std::string Le(const char* Nome) { return LeBytesArquivo((Pasta / Nome).string()); }

  void ConfereTresArquivosDoMes() {
    EXPECT_EQ(Gera("03/24"), std::vector<std::string>{"Arquivos gerados com sucesso !"});
    const std::string Mestre = Le("SP12403NM.001"), Itens = Le("SP12403NI.001"), Cadastro = Le("SP12403ND.001");
    EXPECT_EQ(Mestre,
              "11222333000181ISENTO        TELEFONIA CLIENTE LTDA             SP16000000000000422024031521"
              "1  0000001231A2B3C4D5E6F7A8B9C0D1E2F3A4B5C6D00000001000000000001000000000000250000000000000000"
              "0000000000N2403000000001" +
                  std::string(13, ' ') + "e32068281e68ed95a9840869b5e72099\r\n");
    EXPECT_EQ(Itens,
              "11222333000181SP160020240315211  0000001235303001SRV01     SERVICO DE TELEFONIA        "
              "            0104UN    000000000000000000100000000010000000000000000000000000000000010000000000"
              "0250000000000000000000000002500N2403" +
                  std::string(5, ' ') + "b4042c6852279ff2ba74bed3c93e4f99\r\n");
    EXPECT_EQ(
        Cadastro.substr(0, 222),
        "11222333000181ISENTO        TELEFONIA CLIENTE LTDA             RUA DO TELEFONE                              "
        "0000n               01001000CENTRO         SAO PAULO                     SP1133334444000000000042" +
            std::string(17, ' '));
    EXPECT_EQ(FalhasModelo21(Mestre, Itens, Cadastro), std::vector<std::string>{});
    EXPECT_EQ(std::distance(fs::directory_iterator(Pasta), {}), 3);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

TEST_F(ExportaNFComunicacaoTelas, TresArquivosDoMes) { ConfereTresArquivosDoMes(); }

TEST_F(ExportaNFComunicacaoTelas, MesVazioGravaTresArquivosVazios) {
  EXPECT_EQ(Gera("04/24"), std::vector<std::string>{"Arquivos gerados com sucesso !"});
  for (const char* Nome : {"SP12404NM.001", "SP12404NI.001", "SP12404ND.001"}) {
    EXPECT_TRUE(fs::exists(Pasta / Nome)) << Nome;
    EXPECT_EQ(Le(Nome), "") << Nome;
  }
}

// The same over the application server on 127.0.0.1 with TLS.
class ExportaNFComunicacaoTcp : public ExportaNFComunicacaoTelas {
protected:
  ExportaNFComunicacaoTcp() : ExportaNFComunicacaoTelas(TTransporte::Tcp) {}
};

TEST_F(ExportaNFComunicacaoTcp, TresArquivosDoMesPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereTresArquivosDoMes();
}

}  // namespace
