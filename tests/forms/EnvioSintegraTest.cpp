// The Sintegra screen over a real database, typed and clicked as a user
// does: the file of a month's invoices, incoming invoice and stock, its lines
// as the layout gives them; an empty period; a value too large for its field
// leaving no file and naming file, record, invoice and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/RotinasAbertura.h"
#include "platform/base/Codificacao.h"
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

// Company 1 in SP; customer 50 (CNPJ, IE) and supplier 60 (CPF only);
// invoice 123 of series 1 (model 55) on 15/03/2024: a taxed item (1,000.00
// at 18 %), an exempt one and freight 10.00; incoming invoice 77 with an
// access key posted on 20/03/2024; 5 units of P1 worth 50.00 in stock;
// consumer invoices 500 (30.00, ICMS 5.40) and 501 (20.00, ICMS 3.60) at 18 %
// of series D (model 02) on 15/03/2024.
const std::vector<std::string> DadosSintegra{
    "update EMPRESAS set CNPJ = '11.222.333/0001-81', INSCRESTAD = '110.042.490.114', NOME = 'LOJA TESTE LTDA',"
    " MUNICIPIO = 'SAO PAULO', FK_ESTADOS = 35, ENDERECO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO',"
    " CEP = '01001-000', TELEFONE = '(11) 3333-4444', FAX = '' where PK = 1",
    "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (901, 0, 'TRIB', 'T')",
    "insert into SITUACAOTRIBUTARIAICMS (PK, CODIGO, DESCRICAO, TIPOTRIBUTACAO) values (902, 40, 'ISENTA', 'I')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (901, 1, '5.102', 'VENDA')",
    "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (902, 1, '1.102', 'COMPRA')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, CNPJ, CPF,"
    " INSCRICAOESTADUAL) values (50, 50, 'CLIENTE', 'S', 'N', 1, 1, '22.333.444/0001-81', null, '244.123.456.119')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, CNPJ, CPF,"
    " INSCRICAOESTADUAL) values (60, 60, 'FORNECEDOR', 'N', 'S', 1, 1, null, '123.456.789-09', 'isenta')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (601, 60, 1, 33)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, FK_MODELODOCUMENTOFISCAL)"
    " values (901, 1, 1, 'SERIE 1', '1', 26)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SERIENOTAFISCAL, FK_MODELODOCUMENTOFISCAL)"
    " values (902, 1, 2, 'CONSUMIDOR', 'D', 3)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, ALIQUOTAICMS)"
    " values (1, 1, 'P1', 'PARAFUSO', 1, 18)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (1, 1, 'P1', 'PARAFUSO', 'S')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO, CNPJ,"
    " INSCESTADUAL, STATUSNOTA, NOTASERVICO, ENTRADASAIDA, VALORFRETE) values (901, 1, 901, 123, 50, '2024-03-15',"
    " '22.333.444/0001-81', '244.123.456.119', 'N', 'N', 'S', 10)",
    "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, UF) values (901, 901, 2, 'SP')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_ORIGEMMERCADORIA, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS,"
    " VALORICMS, ALIQUOTAICMS) values (901, 901, 1, 901, 901, 1, 1, 10, 100, 1000, 1000, 180, 18)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_ORIGEMMERCADORIA, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS,"
    " VALORICMS, ALIQUOTAICMS) values (902, 901, 1, 901, 902, 1, 2, 1, 50, 50, 0, 0, 18)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
    " STATUSNOTA, NOTASERVICO, ENTRADASAIDA) values (902, 1, 902, 500, 50, '2024-03-15', 'N', 'N', 'S')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES, DATAEMISSAO,"
    " STATUSNOTA, NOTASERVICO, ENTRADASAIDA) values (903, 1, 902, 501, 50, '2024-03-15', 'N', 'N', 'S')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_ORIGEMMERCADORIA, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS,"
    " VALORICMS, ALIQUOTAICMS) values (903, 902, 1, 901, 901, 1, 1, 3, 10, 30, 30, 5.40, 18)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_ORIGEMMERCADORIA, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS,"
    " VALORICMS, ALIQUOTAICMS) values (904, 903, 1, 901, 901, 1, 1, 2, 10, 20, 20, 3.60, 18)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, MODELONOTAFISCAL,"
    " CHAVENFE, DATAEMISSAO, DATALANCAMENTO, STATUSNOTA) values (901, 1, 60, 77, '2', '01',"
    " '33240312345678000190550020000000771000000771', '2024-03-18', '2024-03-20', 'N')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, FK_NATUREZAFISCAL,"
    " FK_SITUACAOTRIBUTARIAICMS, FK_ORIGEMMERCADORIA, CODITEM, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, BASEICMS,"
    " VALORICMS, ALIQUOTAICMS) values (901, 901, 1, 902, 901, 1, 1, 5, 10, 50, 50, 6, 12)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO) values (901, 1, 91, 'LOJA')",
    "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
    " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (901, 1, 901, 1, '2024-03-01', 1, 'E', 5,"
    " 10, 50)"};

class EnvioSintegraTelas : public ::testing::Test {
protected:
  explicit EnvioSintegraTelas(TTransporte Transporte = TTransporte::Local) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(DadosSintegra);
    Pasta = fs::path(PastaDoPrograma()) / "sintegra";
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
  }
  void TearDown() override { fs::remove_all(Pasta); }

  // The screen opened, the months, folder and contact typed, the boxes
  // clicked as Desmarca names them, and "&Confirma" clicked.
  std::vector<std::string> Gera(const std::string& Inicial, const std::string& Final,
                                const std::vector<std::string>& Desmarca = {}) {
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      EXPECT_EQ(F.Caption(), "Envio do Sintegra");
      DigitaNoForm(F, "EDMesInicial", Inicial, "EDMesFinal");
      DigitaNoForm(F, "EDMesFinal", Final, "DBCBTipoArquivo");
      DigitaNoForm(F, "ECDiretorio", Pasta.string(), "ECArquivo");
      DigitaNoForm(F, "ECContato", "MARIA", "CBRegistro50");
      for (const std::string& Caixa : Desmarca) Driver::Clica(ControleDoForm(F, Caixa));
      Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Driver::Clica(ControleDoForm(F, "BtnConfirma"));
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotina("AbreEnvioSintegra", nullptr, {});
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  std::vector<std::string> Linhas() {
    std::vector<std::string> R;
    const std::string Texto = Windows1252ParaUtf8(LeBytesArquivo((Pasta / "Sintegra.txt").string()));
    for (size_t I = 0; I < Texto.size(); I = Texto.find("\r\n", I) + 2)
      R.push_back(Texto.substr(I, Texto.find("\r\n", I) - I));
    return R;
  }

  void ConfereArquivoDoMes() {
    EXPECT_EQ(Gera("03/24", "03/24"),
              std::vector<std::string>{"Arquivo para Sintegra gerado com sucesso !\r\rRegistros Tipo 50: 00000003\r"
                                       "Registros Tipo 51: 00000002\rRegistros Tipo 54: 00000004\r"
                                       "Registros Tipo 61: 00000001\r"
                                       "Registros Tipo 74: 00000001\rRegistros Tipo 75: 00000001"});
    EXPECT_EQ(FalhasSintegra(LeBytesArquivo((Pasta / "Sintegra.txt").string())), std::vector<std::string>{});
    const std::vector<std::string> L = Linhas();
    ASSERT_EQ(L.size(), 15u);
    EXPECT_EQ(L[0].substr(0, 30), "1011222333000181110042490114  ");
    EXPECT_EQ(L[0].substr(107, 19), "2024030120240331331");
    // The exempt group before the taxed one; the incoming invoice with the
    // supplier's CPF zero-filled, "ISENTO", model 55 by its key, the entry
    // date, third party; in register 54 the supplier's document sorts first.
    EXPECT_EQ(L[2],
              "5022333444000181244123456119  20240315SP551  0001235102P0000000"
              "00500000000000000000000000000000000000000500000000000000000000N");
    EXPECT_EQ(L[3],
              "5022333444000181244123456119  20240315SP551  0001235102P0000000"
              "10000000000001000000000000018000000000000000000000000000001800N");
    EXPECT_EQ(L[4],
              "5000012345678909ISENTO        20240320RJ552  0000771102T0000000"
              "00500000000000050000000000000600000000000000000000000000001200N");
    EXPECT_EQ(L[5],
              "5122333444000181244123456119  20240315SP1  00012351020000000105"
              "000000000000000000000000000000000000105000                    N");
    EXPECT_EQ(L[7],
              "5400012345678909552  0000771102000001P1            000000050000"
              "000000010000000000000000000000050000000000000000000000000001200");
    EXPECT_EQ(L[8],
              "5422333444000181551  0001235102000001P1            000000100000"
              "000000100000000000000000000001000000000000000000000000000001800");
    EXPECT_EQ(L[9],
              "5422333444000181551  0001235102040002P1            000000010000"
              "000000050000000000000000000000000000000000000000000000000001800");
    EXPECT_EQ(L[10],
              "5422333444000181551  0001235102   991              000000000000"
              "000000000000000000010000000000000000000000000000000000000000000");
    // Both consumer invoices in one register 61 line: 50.00, base 50.00, ICMS 9.00.
    EXPECT_EQ(L[11], "61" + std::string(28, ' ') +
                         "2024031502D    000500000501" "0000000005000" "0000000005000" "000000000900"
                         "0000000000000" "0000000000000" "1800 ");
    EXPECT_EQ(L[12],
              "7420240331P1            000000000500000000000050001000000000000"
              "00                                                             ");
    EXPECT_EQ(L[13],
              "752024030120240331P1                    PARAFUSO               "
              "                                    000001800000000000000000000");
    EXPECT_EQ(L[14], "9011222333000181110042490114  "
                     "5000000003" "5100000002" "5400000004" "6100000001" "7400000001" "7500000001" "9900000015" +
                         std::string(25, ' ') + "1");
    EXPECT_EQ(fs::directory_iterator(Pasta)->path().filename(), "Sintegra.txt");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

TEST_F(EnvioSintegraTelas, ArquivoDoMes) { ConfereArquivoDoMes(); }

// An initial month after the final one selects no invoice; unchecked
// registers write nothing of theirs.
TEST_F(EnvioSintegraTelas, PeriodoInvertidoENenhumRegistro) {
  EXPECT_EQ(Gera("04/24", "03/24", {"CBRegistro74", "CBRegistro75"}),
            std::vector<std::string>{"Arquivo para Sintegra gerado com sucesso !\r\r"});
  const std::vector<std::string> L = Linhas();
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[2].substr(30, 10), "9900000003");
  EXPECT_EQ(FalhasSintegra(LeBytesArquivo((Pasta / "Sintegra.txt").string())), std::vector<std::string>{});
}

// A freight too large for register 54's column: no file, not even the
// temporary one, and the message names where.
TEST_F(EnvioSintegraTelas, ValorQueNaoCabeNaoDeixaArquivo) {
  Sessao.Executa({"update NOTAFISCALSAIDA set VALORFRETE = 12345678901 where PK = 901"});
  EXPECT_EQ(Gera("03/24", "03/24"),
            std::vector<std::string>{
                "Arquivo Sintegra.txt, Registro 54, nota 123: O valor do campo Desconto não cabe em 12 posições."});
  EXPECT_TRUE(fs::is_empty(Pasta));
}

// The same over the application server on 127.0.0.1 with TLS.
class EnvioSintegraTcp : public EnvioSintegraTelas {
protected:
  EnvioSintegraTcp() : EnvioSintegraTelas(TTransporte::Tcp) {}
};

TEST_F(EnvioSintegraTcp, ArquivoDoMesPeloServidor) {
  ASSERT_TRUE(Sessao.PorTcp());
  ConfereArquivoDoMes();
}

}  // namespace
