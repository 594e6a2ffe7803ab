// The delivery schedule report through a real server on 127.0.0.1: opened
// with a schedule, printed at once with the built-in layout of report type
// 179 into a PDF whose page lists that schedule's stops with their items
// and volume, the empty codes and dates bound by the server as typed
// parameters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/vendas/SelRelProgramacaoEntrega.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/PaginaPdfTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverProgEntregaTcp = TDriverSemJanela;

// Customer 8 OFICINA, 9 MARCENARIA; vehicle 40 ABC1D23; packing type 50
// CAIXA; order 70 (PARAFUSO, delivery 72), order 75 (PORCA, delivery 77).
// Schedule 60 (code 5, 10/03/2026, vehicle 40): stop 600 of OFICINA with 4
// PARAFUSO and 2 CAIXA, stop 601 of MARCENARIA with 2 PORCA; schedule 61
// (code 6) with stop 610 of OFICINA and 3 PARAFUSO.
class SelRelProgramacaoEntregaTcp : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (8, 1, 8, 'OFICINA', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9, 1, 9, 'MARCENARIA', 'S')",
        "insert into VEICULOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, PLACA, DESCRICAO) values (40, 1, 1, 'ABC1D23',"
        " 'CAMINHAO')",
        "insert into TIPOEMBALAGEM (PK, CODIGO, DESCRICAO) values (50, 1, 'CAIXA')",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO, FK_ENTIDADES)"
        " values (70, 1, 70, 1, '2026-03-01', 8)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORTOTAL)"
        " values (71, 70, 1, 'PARAFUSO', 10, 100)",
        "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
        " values (72, 71, 1, 10, 10)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO, FK_ENTIDADES)"
        " values (75, 1, 75, 1, '2026-03-01', 9)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE, VALORTOTAL)"
        " values (76, 75, 1, 'PORCA', 5, 10)",
        "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA, SALDOAENTREGAR)"
        " values (77, 76, 1, 5, 5)",
        "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, FK_VEICULOS, CODIGO, DATA, DATASAIDA, HORASAIDA, MOTORISTA)"
        " values (60, 1, 40, 5, '2026-03-10', '2026-03-10', '08:30:00', 'JOAO')",
        "insert into PROGRAMACAOENTREGA (PK, FK_EMPRESAS, CODIGO, DATA) values (61, 1, 6, '2026-03-12')",
        "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES) values (600, 60, 8)",
        "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES) values (601, 60, 9)",
        "insert into ENTREGAS (PK, FK_PROGRAMACAOENTREGA, FK_ENTIDADES) values (610, 61, 8)",
        "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (700, 600, 72, 4)",
        "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (701, 601, 77, 2)",
        "insert into ITENSENTREGA (PK, FK_ENTREGAS, FK_ENTREGAPEDIDOVENDA, QUANTIDADE) values (710, 610, 72, 3)",
        "insert into VOLUMESENTREGA (PK, FK_ENTREGAS, FK_TIPOEMBALAGEM, QUANTIDADE) values (900, 600, 50, 2)",
    });
  }

  // The layout typed and printed into the PDF, the screen then closed.
  void ImprimeEmPdf(TSelRelProgramacaoEntrega& F, const std::string& Pdf) {
    DriverProgEntregaTcp::Clica(*F.DBLCConfiguracao);
    DriverProgEntregaTcp::Digita("179");
    DriverProgEntregaTcp::Pressiona(Teclas::VK_TAB);
    Amb.Configura([](TLibConfigImpressao& Config) {
      if (!Config.CKArquivo->Checked()) DriverProgEntregaTcp::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverProgEntregaTcp::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    Amb.Driver.QuandoAbrir(
        [](TCustomForm& Espera) { DriverProgEntregaTcp::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    DriverProgEntregaTcp::Clica(*F.BtnImprime);
    DriverProgEntregaTcp::Clica(*F.BtnCancela);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TPastaTemporaria Pasta;
};

}  // namespace

// Schedule 60 given: code 5 in both boxes, the layout typed, printed into a
// PDF: schedule 5's three lines, none of schedule 6.
TEST_F(SelRelProgramacaoEntregaTcp, ProgramacaoDadaImpressaEmPdf) {
  const std::string Pdf = Pasta / "Programacao.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& Aberta) {
    auto& F = dynamic_cast<TSelRelProgramacaoEntrega&>(Aberta);
    EXPECT_EQ(F.DbLCBCodigoInicial->LeText(), "5");
    EXPECT_EQ(F.DbLCBCodigoFinal->LeText(), "5");
    ImprimeEmPdf(F, Pdf);
  });
  AbreSelRelProgramacaoEntrega(nullptr, 60);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(PaginaRelatorioPdf(Pdf), LeArquivo(std::string(PASTA_ESPERADOS) + "/ProgramacaoEntregaTcp.txt"));
}

// Opened without a schedule: the empty codes reach the server as nulls and
// leave the range open, both schedules printed.
TEST_F(SelRelProgramacaoEntregaTcp, SemCodigosImprimeTodas) {
  const std::string Pdf = Pasta / "Programacoes.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& Aberta) {
    auto& F = dynamic_cast<TSelRelProgramacaoEntrega&>(Aberta);
    EXPECT_EQ(F.DbLCBCodigoInicial->LeText(), "");
    ImprimeEmPdf(F, Pdf);
  });
  AbreSelRelProgramacaoEntrega(nullptr, 0);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(PaginaRelatorioPdf(Pdf), LeArquivo(std::string(PASTA_ESPERADOS) + "/ProgramacoesEntregaTcp.txt"));
}
