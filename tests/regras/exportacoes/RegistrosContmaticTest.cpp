// The Contmatic records from plain values: an R1 written out from the
// layout's positions, the ICMS blocks, the R2 records and the small rules.
#include <gtest/gtest.h>

#include "regras/exportacoes/CamposFixos.h"
#include "regras/exportacoes/RegistrosContmatic.h"

namespace teste_contmatic {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

std::string Brancos(size_t N) { return std::string(N, ' '); }
const std::string Z = "000000000000";
const std::string BlocoVazio = Z + "000000" + Z + Z + Z;

// From position Inicio to Fim, counted from 1 as the layout counts.
std::string Pos(const std::string& R, size_t Inicio, size_t Fim) { return R.substr(Inicio - 1, Fim - Inicio + 1); }

std::vector<std::string> Registros(const std::string& Texto) {
  std::vector<std::string> R;
  size_t Inicio = 0;
  while (true) {
    const size_t Fim = Texto.find("\r\n", Inicio);
    R.push_back(Texto.substr(Inicio, Fim - Inicio));
    if (Fim == std::string::npos) return R;
    Inicio = Fim + 2;
  }
}

TItemContmatic Item(const char* Cfop, const char* TipoIcms, const char* Aliquota, const char* Quantidade,
                    const char* Unitario, const char* Classificacao) {
  TItemContmatic I;
  I.NaturezaFiscal = Cfop;
  I.TipoTributacaoIcms = TipoIcms;
  I.AliquotaIcms = D(Aliquota);
  I.Quantidade = D(Quantidade);
  I.ValorUnitario = D(Unitario);
  I.ValorTotal = TDecimal::Produto(I.Quantidade, I.ValorUnitario, 2);
  I.CodigoClassificacao = Classificacao;
  I.DescricaoClassificacao = "PARAFUSOS DE ACO";
  return I;
}

TNotaContmatic Nota() {
  TNotaContmatic N;
  N.Direcao = TDirecaoContmatic::Saida;
  N.DataEmissao = EncodeDate(2024, 5, 5);
  N.SegundaData = EncodeDate(2024, 5, 6);
  N.CodigoNota = 1234567;
  N.Especie = "NF";
  N.Serie = "1";
  N.Cnpj = "11.222.333/0001-81";
  N.InscricaoEstadual = "123.456.789.110";
  N.Nome = "CLIENTE TESTE LTDA";
  N.Uf = "SP";
  TItemContmatic A = Item("5.102", "T", "7", "2", "50.00", "7318.15.00");
  A.BaseIcms = D("100.00");
  A.ValorIcms = D("7.00");
  A.TipoTributacaoIpi = "T";
  A.BaseIpi = D("100.00");
  A.ValorIpi = D("10.00");
  A.Frete = D("5.00");
  A.Desconto = D("2.00");
  TItemContmatic B = Item("5.102", "T", "12", "1", "200.00", "7318.15.00");
  B.BaseIcms = D("200.00");
  B.ValorIcms = D("24.00");
  B.TipoTributacaoIpi = "I";
  TItemContmatic C = Item("6.102", "I", "0", "3", "10.00", "8471.30.12");
  C.TipoTributacaoIpi = "O";
  C.TipoTributacaoPisCofins = "I";
  C.DescricaoClassificacao = "COMPUTADORES PORTATEIS DE MAO";
  N.Itens = {A, B, C};
  return N;
}

TParametrosContmatic Parametros() {
  TParametrosContmatic P;
  P.DiaIntegracao = 31;
  P.UfEmpresa = "SP";
  P.ClientesSintetico = "1.1.2";
  P.FornecedoresSintetico = "2.1.1";
  P.IncluiDipi = true;
  return P;
}

TEST(RegistrosContmatic, DoisCfopsCadaR1SeguidoDosSeusR2) {
  const std::vector<std::string> R = Registros(TextoNotaContmatic(Nota(), Parametros()));
  ASSERT_EQ(R.size(), 5u);
  const std::string R1 = std::string("R1") +
                         "05"
                         "05"
                         "06"
                         "05"
                         "31"
                         "NF "
                         "1  "
                         "234567"
                         "000000"
                         "5.102" +
                         "000000030300" +
                         ("000000010000"
                          "070000"
                          "000000000700" +
                          Z + Z) +
                         ("000000020000"
                          "120000"
                          "000000002400" +
                          Z + Z) +
                         BlocoVazio + BlocoVazio + BlocoVazio +
                         "000000010000"
                         "000000001000"
                         "000000020000" +
                         Z + Z + Z + Z + Z + Z + Z +
                         "0"
                         "0000" +
                         Brancos(14) +
                         "11222333000181"
                         "123456789110    "
                         "CLIENTE TESTE LTDA                 " +
                         "1.1.2             "
                         "SP"
                         "0000"
                         "000000000200" +
                         Z + Brancos(26);
  EXPECT_EQ(R[0], R1);
  EXPECT_EQ(R[0].size(), 595u);
  // Code and type order: the exempt row before the taxed one.
  EXPECT_EQ(R[1], "R2" + Brancos(8) +
                      "7318.15.00"
                      "PARAFUSOS DE ACO         " +
                      Z + Z + "000000020000" + Brancos(50));
  EXPECT_EQ(R[2], "R2" + Brancos(8) +
                      "7318.15.00"
                      "PARAFUSOS DE ACO         "
                      "000000010000"
                      "000000001000" +
                      Z + Brancos(50));
  EXPECT_EQ(R[2].size(), 131u);
  EXPECT_EQ(Pos(R[3], 31, 35), "6.102");
  EXPECT_EQ(Pos(R[3], 36, 47), "000000003000");
  EXPECT_EQ(Pos(R[3], 48, 101), Z + "000000" + Z + "000000003000" + Z);
  EXPECT_EQ(Pos(R[3], 342, 365), Z + "000000003000");
  EXPECT_EQ(Pos(R[3], 426, 437), "000000003000");
  EXPECT_EQ(R[4], "R2" + Brancos(8) +
                      "8471.30.12"
                      "COMPUTADORES PORTATEIS DE" +
                      Z + Z + "000000003000" + Brancos(50));
}

TEST(RegistrosContmatic, BlocosDeOutrasEIsentas) {
  TNotaContmatic N = Nota();
  N.Itens = {Item("5.102", "I", "0", "1", "40.00", ""), Item("5.102", "O", "0", "1", "60.00", ""),
             Item("5.102", "T", "18", "1", "100.00", "")};
  N.Itens[2].BaseIcms = D("100.00");
  N.Itens[2].ValorIcms = D("18.00");
  const std::string R1 = TextoNotaContmatic(N, Parametros());
  EXPECT_EQ(R1.size(), 595u);  // no classification: no R2
  EXPECT_EQ(Pos(R1, 48, 101), Z + "000000" + Z + "000000004000" + Z);
  EXPECT_EQ(Pos(R1, 102, 155), Z + "000000" + Z + Z + "000000006000");
  EXPECT_EQ(Pos(R1, 156, 209),
            "000000010000"
            "180000"
            "000000001800" +
                Z + Z);
  EXPECT_EQ(Pos(R1, 210, 317), BlocoVazio + BlocoVazio);
}

TEST(RegistrosContmatic, OperacaoDoSimplesTributaAsOutrasPeloValorDoItem) {
  TNotaContmatic N = Nota();
  N.CalculaIcmsSimples = "S";
  TItemContmatic I = Item("5.102", "O", "0", "4", "20.00", "7318.15.00");
  I.TipoTributacaoIpi = "O";
  N.Itens = {I};
  const std::vector<std::string> R = Registros(TextoNotaContmatic(N, Parametros()));
  ASSERT_EQ(R.size(), 2u);
  EXPECT_EQ(Pos(R[0], 48, 101),
            "000000008000"
            "000000" +
                Z + Z + Z);
  EXPECT_EQ(Pos(R[0], 318, 365), "000000008000" + Z + Z + Z);
  EXPECT_EQ(Pos(R[1], 46, 81), "000000008000" + Z + Z);
  // The same item received: other, not taxed.
  N.Direcao = TDirecaoContmatic::Entrada;
  const std::string E = TextoNotaContmatic(N, Parametros());
  EXPECT_EQ(Pos(E, 48, 101), Z + "000000" + Z + Z + "000000008000");
  EXPECT_EQ(Pos(E, 354, 365), "000000008000");
}

TEST(RegistrosContmatic, SextoBlocoDeIcmsParaAExportacao) {
  TNotaContmatic N = Nota();
  N.Itens = {Item("5.102", "T", "7", "1", "1", ""),  Item("5.102", "T", "12", "1", "1", ""),
             Item("5.102", "T", "18", "1", "1", ""), Item("5.102", "T", "25", "1", "1", ""),
             Item("5.102", "I", "0", "1", "1", ""),  Item("5.102", "O", "0", "1", "1", "")};
  try {
    TextoNotaContmatic(N, Parametros());
    FAIL() << "seis blocos aceitos";
  } catch (const ENotaContmatic& E) {
    EXPECT_NE(std::string(E.what()).find("1234567"), std::string::npos);
    EXPECT_NE(std::string(E.what()).find("5.102"), std::string::npos);
  }
  N.Itens.pop_back();
  EXPECT_EQ(TextoNotaContmatic(N, Parametros()).size(), 595u);
}

TEST(RegistrosContmatic, ParticipanteDocumentoEstadoEConta) {
  TNotaContmatic N = Nota();
  N.Cnpj = "";
  N.Cpf = "123.456.789-09";
  N.Uf = "MG";
  N.InscricaoEstadual = " ";
  const std::string R1 = Registros(TextoNotaContmatic(N, Parametros()))[0];
  EXPECT_EQ(Pos(R1, 457, 470), "CPF12345678909");
  EXPECT_EQ(Pos(R1, 438, 438), "1");
  N.Uf = "SP";
  EXPECT_EQ(FlagNaoContribuinte(N, Parametros()), "0");
  N.Uf = "MG";
  N.InscricaoEstadual = "0620123450099";
  EXPECT_EQ(FlagNaoContribuinte(N, Parametros()), "0");

  struct TCaso {
    TDirecaoContmatic Direcao;
    const char *Devolucao, *Propria, *Sintetica;
  } Casos[] = {
      {TDirecaoContmatic::Saida, "N", "C-42", "1.1.2"},
      {TDirecaoContmatic::Saida, "S", "F-42", "2.1.1"},
      {TDirecaoContmatic::Entrada, "N", "F-42", "2.1.1"},
      {TDirecaoContmatic::Entrada, "S", "C-42", "1.1.2"},
  };
  for (const TCaso& C : Casos) {
    N.Direcao = C.Direcao;
    N.OperacaoDevolucao = C.Devolucao;
    N.ContaCliente = "C-42";
    N.ContaFornecedor = "F-42";
    EXPECT_EQ(ContaParticipante(N, Parametros()), C.Propria);
    N.ContaCliente = N.ContaFornecedor = "  ";
    EXPECT_EQ(ContaParticipante(N, Parametros()), C.Sintetica);
  }
}

TEST(RegistrosContmatic, SemDipiNenhumR2) {
  TParametrosContmatic P = Parametros();
  P.IncluiDipi = false;
  const std::vector<std::string> R = Registros(TextoNotaContmatic(Nota(), P));
  ASSERT_EQ(R.size(), 2u);
  EXPECT_EQ(R[0].substr(0, 2), "R1");
  EXPECT_EQ(R[1].substr(0, 2), "R1");
}

TEST(RegistrosContmatic, ArquivoSemQuebraFinalENotaSemItensSemLinha) {
  TNotaContmatic Vazia = Nota();
  Vazia.Itens.clear();
  TParametrosContmatic P = Parametros();
  P.IncluiDipi = false;
  const std::string Uma = TextoNotaContmatic(Nota(), P);
  EXPECT_EQ(TextoNotaContmatic(Vazia, P), "");
  EXPECT_EQ(TextoArquivoContmatic({Nota(), Vazia, Nota()}, P), Uma + "\r\n" + Uma);
  EXPECT_EQ(TextoArquivoContmatic({Vazia}, P), "");
}

TEST(RegistrosContmatic, NumerosCortadosAEsquerdaENomeDoArquivo) {
  EXPECT_EQ(NumeroCortadoEsquerda(D("12.5"), 12, 2), "000000001250");
  EXPECT_EQ(NumeroCortadoEsquerda(D("12345678901.23"), 12, 2), "234567890123");
  EXPECT_EQ(NumeroCortadoEsquerda(D("18"), 6, 4), "180000");
  EXPECT_EQ(NumeroCortadoEsquerda(D("0.125"), 12, 2), "000000000013");
  EXPECT_EQ(NomeArquivoContmatic("APELIDO", TDirecaoContmatic::Entrada, "05/24"), "APELIDO.E05");
  EXPECT_EQ(NomeArquivoContmatic("LOJA1", TDirecaoContmatic::Saida, "12/23"), "LOJA1.S12");
}

TEST(RegistrosContmatic, ValorDoItemArredondadoAoCentavo) {
  TItemContmatic I = Item("5.102", "I", "0", "3", "0.335", "");
  EXPECT_EQ(ValorItemContmatic(I), D("1.01"));  // 1.005 half up
  I.Quantidade = D("7");
  I.ValorUnitario = D("0.145");
  EXPECT_EQ(ValorItemContmatic(I), D("1.02"));  // 1.015
}

}  // namespace teste_contmatic
