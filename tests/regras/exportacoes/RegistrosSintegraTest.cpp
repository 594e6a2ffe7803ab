// The Sintegra registers from plain values, the invoice rows they come
// from, and whole files checked against the published layout.
#include <gtest/gtest.h>

#include "platform/base/Codificacao.h"
#include "regras/exportacoes/RegistrosSintegra.h"
#include "tests/comum/VerificaArquivosFiscais.h"

namespace teste_sintegra {

TDecimal D(const char* Texto) { return TDecimal::DeTexto(Texto); }

TEmpresaSintegra Empresa() {
  TEmpresaSintegra E;
  E.Cnpj = "11.222.333/0001-81";
  E.InscEstadual = "110.042.490.114";
  E.Nome = "KOVRA DEMONSTRAÇÃO LTDA";
  E.Municipio = "SÃO PAULO";
  E.Uf = "SP";
  E.Fax = "(11) 3333-4444";
  E.Endereco = "RUA DAS FLORES";
  E.Numero = "100";
  E.Complemento = "SALA 2";
  E.Bairro = "CENTRO";
  E.Cep = "01001-000";
  E.Telefone = "(11) 3333-5555";
  return E;
}

TNotaSintegra Nota() {
  TNotaSintegra N;
  N.Cnpj = "11.222.333/0001-81";
  N.InscEstadual = "110.042.490.114";
  N.Data = EncodeDate(2024, 3, 15);
  N.Uf = "SP";
  N.Modelo = "55";
  N.Serie = "1";
  N.Numero = 123;
  N.Status = "N";
  N.Icms = {{"5.102", "T", D("1000.00"), D("1000.00"), D("180.00"), D("18")}};
  return N;
}

TOpcoesSintegra Opcoes() {
  TOpcoesSintegra O;
  O.Inicio = EncodeDate(2024, 3, 1);
  O.Fim = EncodeDate(2024, 3, 31);
  O.Contato = "MARIA";
  return O;
}

std::string Arquivo(const TEmpresaSintegra& E, const std::vector<TNotaSintegra>& Notas,
                    const std::vector<TSaldoSintegra>& Saldos, const std::vector<TProdutoSintegra>& Produtos,
                    const TOpcoesSintegra& O, std::vector<std::string>* Linhas = nullptr) {
  std::string Bytes;
  GeraSintegra(E, Notas, Saldos, Produtos, O, [&](const std::string& L) {
    AcrescentaWindows1252(Bytes, L);
    Bytes += "\r\n";
    if (Linhas) Linhas->push_back(L);
  });
  return Bytes;
}

TEST(RegistrosSintegra, LinhasExatas) {
  const TRegistrosNotas R = MontaRegistrosSintegra({Nota()}, Opcoes());
  ASSERT_EQ(R.R50.size(), 1u);
  EXPECT_EQ(Registro50Sintegra(R.R50[0]),
            "5011222333000181110042490114  20240315SP551  0001235102P0000000100000000000010000000000000180000000000000"
            "00000000000000001800N");
  TNotaSintegra ComFrete = Nota();
  ComFrete.Frete = D("10.00");
  const TRegistrosNotas F = MontaRegistrosSintegra({ComFrete}, Opcoes());
  ASSERT_EQ(F.R54.size(), 1u);
  EXPECT_EQ(Registro54Sintegra(F.R54[0]),
            "5411222333000181551  0001235102   991              000000000000000000000000000000010000000000000000000000"
            "000000000000000000000");
  TContagemSintegra C;
  C.R50 = 2;
  C.R54 = 3;
  C.R75 = 1;
  EXPECT_EQ(Registro90Sintegra("11.222.333/0001-81", "110.042.490.114", C),
            "9011222333000181110042490114  5000000002540000000375000000019900000009" + std::string(55, ' ') + "1");
}

TEST(RegistrosSintegra, ParticipanteEInscricao) {
  EXPECT_EQ(DocumentoParticipante("", "123.456.789-09"), "123.456.789-09");
  TNotaSintegra N = Nota();
  N.Cnpj.clear();
  N.Cpf = "123.456.789-09";
  for (const char* Ie : {"", "isenta", " ISENTA ", "Isenta"}) {
    N.InscEstadual = Ie;
    const std::string L = Registro50Sintegra(MontaRegistrosSintegra({N}, Opcoes()).R50.at(0));
    EXPECT_EQ(L.substr(2, 14), "00012345678909");
    EXPECT_EQ(L.substr(16, 14), "ISENTO        ") << Ie;
  }
  EXPECT_EQ(InscricaoParticipante(" 110.042.490.114 "), "110.042.490.114");
}

TEST(RegistrosSintegra, TiposDeTributacaoEmColunas) {
  TNotaSintegra N = Nota();
  N.Icms = {{"5.102", "T", D("100"), D("100"), D("18"), D("18")},
            {"5.102", "I", D("50"), D("0"), D("0"), D("18")},
            {"5.102", "", D("25"), D("0"), D("0"), D("18")}};
  const TRegistrosNotas R = MontaRegistrosSintegra({N}, Opcoes());
  ASSERT_EQ(R.R50.size(), 3u);
  // total, base, ICMS, exempt, other, rate
  const char* Colunas[3][6] = {
      {"0000000010000", "0000000010000", "0000000001800", "0000000000000", "0000000000000", "1800"},
      {"0000000005000", "0000000000000", "0000000000000", "0000000005000", "0000000000000", "0000"},
      {"0000000002500", "0000000000000", "0000000000000", "0000000000000", "0000000002500", "0000"}};
  for (int I = 0; I < 3; ++I) {
    const std::string L = Registro50Sintegra(R.R50[I]);
    for (int C = 0; C < 5; ++C) EXPECT_EQ(L.substr(56 + 13 * C, 13), Colunas[I][C]) << I << " " << C;
    EXPECT_EQ(L.substr(121, 4), Colunas[I][5]);
  }
}

TEST(RegistrosSintegra, SituacaoDaNota) {
  const std::pair<const char*, char> Casos[] = {{"C", 'S'}, {"D", '2'}, {"N", 'N'}, {"", 'N'}, {"E", 'N'}};
  for (const auto& [Status, Situacao] : Casos) {
    TNotaSintegra N = Nota();
    N.Status = Status;
    N.Ipi = {{"5.102", "T", D("1000"), D("1000"), D("50"), D("5")}};
    const TRegistrosNotas R = MontaRegistrosSintegra({N}, Opcoes());
    const std::string L50 = Registro50Sintegra(R.R50.at(0)), L51 = Registro51Sintegra(R.R51.at(0));
    EXPECT_EQ(L50.back(), Situacao) << Status;
    EXPECT_EQ(L51.back(), Situacao) << Status;
    EXPECT_EQ(L50.substr(56, 13), "0000000100000");
    EXPECT_EQ(L51.substr(66, 13), "0000000005000");
  }
}

TEST(RegistrosSintegra, ModeloDaNotaDeEntrada) {
  EXPECT_EQ(ModeloNotaEntrada("3524.0311.2223-3300/0181550010000001231000001234", "01"), "55");
  EXPECT_EQ(ModeloNotaEntrada("", "1A"), "1A");
  EXPECT_EQ(ModeloNotaEntrada("..-/", ""), "01");
}

TEST(RegistrosSintegra, ItensEDespesas) {
  TNotaSintegra N = Nota();
  N.Frete = D("10");
  N.Seguro = D("2.5");
  N.Despesas = D("1");
  N.Itens = {{"5.102", 0, 0, 1, "PAR.001 A", D("2.0005"), D("12.345"), D("1"), D("24"), D("0"), D("18")},
             {"5.405", 1, 60, 2, "PAR002", D("1"), D("5"), D("0"), D("0"), D("0.5"), D("0")}};
  TNotaSintegra SemItens = Nota();
  SemItens.Numero = 124;
  SemItens.Icms = {{"6.108", "T", D("1"), D("1"), D("0.12"), D("12")}};
  SemItens.Frete = D("3");
  const TRegistrosNotas R = MontaRegistrosSintegra({N, SemItens}, Opcoes());
  ASSERT_EQ(R.R54.size(), 6u);
  EXPECT_EQ(Registro54Sintegra(R.R54[0]),
            "5411222333000181551  0001235102000001PAR001A       000000020010000000012350000000001000000000024000000000"
            "000000000000000001800");
  EXPECT_EQ(Registro54Sintegra(R.R54[1]).substr(27, 8), "54051600");
  const char* Despesas[] = {"991", "992", "999"};
  const char* Valores[] = {"000000001000", "000000000250", "000000000100"};
  for (int I = 0; I < 3; ++I) {
    const std::string L = Registro54Sintegra(R.R54[2 + I]);
    EXPECT_EQ(L.substr(27, 10), std::string("5405   ") + Despesas[I]);
    EXPECT_EQ(L.substr(37, 14), std::string(14, ' '));
    EXPECT_EQ(L.substr(74, 12), Valores[I]);
  }
  // An invoice without items: its first ICMS group's CFOP, never the previous invoice's.
  EXPECT_EQ(Registro54Sintegra(R.R54[5]).substr(21, 16), "0001246108   991");
}

TEST(RegistrosSintegra, EntradasSemRegistro54) {
  TNotaSintegra Entrada = Nota();
  Entrada.Emitente = 'T';
  Entrada.Numero = 77;
  Entrada.Ipi = {{"1.102", "O", D("30"), D("0"), D("0"), D("0")}};
  Entrada.Itens = {{"1.102", 0, 0, 1, "X", D("1"), D("30"), D("0"), D("0"), D("0"), D("0")}};
  TOpcoesSintegra O = Opcoes();
  O.Registro54 = false;
  const TRegistrosNotas R = MontaRegistrosSintegra({Nota(), Entrada}, O);
  ASSERT_EQ(R.R50.size(), 2u);
  ASSERT_EQ(R.R51.size(), 1u);
  EXPECT_TRUE(R.R54.empty());
  EXPECT_EQ(Registro50Sintegra(R.R50[1]).substr(45, 11), "0000775102T");
  EXPECT_EQ(Registro51Sintegra(R.R51[0]).substr(92, 13), "0000000003000");
}

TEST(RegistrosSintegra, NenhumRegistroEscolhido) {
  TOpcoesSintegra O = Opcoes();
  O.Registro50 = O.Registro51 = O.Registro54 = O.Registro74 = O.Registro75 = false;
  std::vector<std::string> Linhas;
  const std::string Bytes = Arquivo(Empresa(), {Nota()}, {{"P1", D("1"), D("1")}}, {{"P1", "", "X", "UN"}}, O, &Linhas);
  ASSERT_EQ(Linhas.size(), 3u);
  EXPECT_EQ(Linhas[0].substr(0, 2) + Linhas[1].substr(0, 2), "1011");
  EXPECT_EQ(Linhas[2].substr(30, 10), "9900000003");
  EXPECT_EQ(Linhas[2].substr(40, 85), std::string(85, ' '));
  EXPECT_EQ(FalhasSintegra(Bytes), std::vector<std::string>{});
}

TEST(RegistrosSintegra, Registros10E11) {
  const TEmpresaSintegra E = Empresa();
  EXPECT_EQ(Registro10Sintegra(E, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), '2'),
            "1011222333000181110042490114  KOVRA DEMONSTRAÇÃO LTDA            SÃO PAULO                     "
            "SP11333344442024030120240331332");
  EXPECT_EQ(Registro11Sintegra(E, "MARIA"),
            "11RUA DAS FLORES                    00100SALA 2                CENTRO         01001000MARIA       "
            "                001133335555");
}

TEST(RegistrosSintegra, EstoqueEProdutos) {
  const TSaldoSintegra Saldo{"PAR 001.A", D("12.3456"), D("1234.565")};
  EXPECT_EQ(Registro74Sintegra(EncodeDate(2024, 3, 31), Saldo),
            "7420240331PAR001A       00000000123460000000123457100000000000000" + std::string(61, ' '));
  const TProdutoSintegra P{"PAR001", "7318.15.00", "PARAFUSO\r\nSEXTAVADO", "UN", D("5"), D("18"), D("0")};
  EXPECT_EQ(Registro75Sintegra(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), P),
            "752024030120240331PAR001        73181500PARAFUSO SEXTAVADO                                   UN    "
            "005001800000000000000000000");
  std::vector<std::string> Linhas;
  const std::string Bytes = Arquivo(Empresa(), {Nota()}, {Saldo}, {P}, Opcoes(), &Linhas);
  ASSERT_EQ(Linhas.size(), 6u);
  EXPECT_EQ(Linhas[3].substr(0, 2) + Linhas[4].substr(0, 2), "7475");
  EXPECT_EQ(FalhasSintegra(Bytes), std::vector<std::string>{});
}

TEST(RegistrosSintegra, ArquivoCompletoPassaNoVerificador) {
  TNotaSintegra A = Nota(), B = Nota();
  A.Frete = D("10");
  A.Itens = {{"5.102", 0, 0, 1, "P1", D("1"), D("1000"), D("0"), D("1000"), D("0"), D("18")}};
  A.Ipi = {{"5.102", "T", D("1000"), D("1000"), D("50"), D("5")}};
  B.Data = EncodeDate(2024, 3, 2);
  B.Numero = 5;
  B.Cnpj.clear();
  B.Cpf = "123.456.789-09";
  B.Status = "C";
  const std::string Bytes = Arquivo(Empresa(), {A, B}, {}, {}, Opcoes());
  EXPECT_EQ(FalhasSintegra(Bytes), std::vector<std::string>{});
  // The earlier date comes first among the 50 lines.
  EXPECT_EQ(Bytes.substr(2 * 128 + 30, 8), "20240302");
  std::string Estragado = Bytes;
  Estragado.replace(2 * 128 + 60, 1, "X");
  EXPECT_FALSE(FalhasSintegra(Estragado).empty());
  EXPECT_FALSE(FalhasSintegra(Bytes.substr(0, Bytes.size() - 2)).empty());
}

// Register 61 as the Manual de Orientação of Convênio ICMS 57/95 lays it out
// (documents not issued by a fiscal printer, models 02, 04, 13 to 16): type,
// 28 blanks, date, model, series, subseries, first and last number, total,
// base, ICMS (12), exempt or non-taxed, other, rate, one blank.
TEST(RegistrosSintegra, Registro61PorDiaSerieEAliquota) {
  auto Consumidor = [](int64_t Numero, int Dia, const char* Serie) {
    TNotaSintegra N = Nota();
    N.Cnpj.clear();
    N.Modelo = "02";
    N.Serie = Serie;
    N.Numero = Numero;
    N.Data = EncodeDate(2024, 3, Dia);
    N.Icms = {{"5.102", "T", D("100.00"), D("100.00"), D("18.00"), D("18")}};
    return N;
  };
  // 15/03, series D: 201 taxed 100,00 (ICMS 18,00), 200 taxed 50,00 (9,00)
  // and exempt 20,00; 202 cancelled; series 1 the same day; 16/03 another day.
  TNotaSintegra A = Consumidor(201, 15, "D"), B = Consumidor(200, 15, "D"), Cancelada = Consumidor(202, 15, "D");
  B.Icms = {{"5.102", "T", D("50.00"), D("50.00"), D("9.00"), D("18")}, {"5.102", "I", D("20.00"), D("0"), D("0"), D("18")}};
  Cancelada.Status = "C";
  const TNotaSintegra OutraSerie = Consumidor(7, 15, "1"), OutroDia = Consumidor(203, 16, "D");
  const TNotaSintegra Modelo55 = Nota();
  const std::string Vazio(28, ' ');
  std::vector<std::string> Linhas;
  const std::string Bytes =
      Arquivo(Empresa(), {A, Modelo55, B, Cancelada, OutraSerie, OutroDia}, {}, {}, Opcoes(), &Linhas);
  EXPECT_EQ(FalhasSintegra(Bytes), std::vector<std::string>{});
  const std::vector<std::string> Esperadas = {
      "61" + Vazio + "20240315021    000007000007" "0000000010000" "0000000010000" "000000001800" "0000000000000" "0000000000000" "1800 ",
      "61" + Vazio + "2024031502D    000200000200" "0000000002000" "0000000000000" "000000000000" "0000000002000" "0000000000000" "0000 ",
      "61" + Vazio + "2024031502D    000200000201" "0000000015000" "0000000015000" "000000002700" "0000000000000" "0000000000000" "1800 ",
      "61" + Vazio + "2024031602D    000203000203" "0000000010000" "0000000010000" "000000001800" "0000000000000" "0000000000000" "1800 ",
  };
  // 10, 11, the model-55 invoice's 50, the four 61 lines after it, 90.
  ASSERT_EQ(Linhas.size(), 8u);
  EXPECT_EQ(Linhas[2].substr(0, 2), "50");
  EXPECT_EQ(std::vector<std::string>(Linhas.begin() + 3, Linhas.begin() + 7), Esperadas);
  EXPECT_EQ(Linhas[3].size(), 126u);
  EXPECT_EQ(Linhas[7].substr(30, 30), "500000000161000000049900000008");
  // The checker reads register 61's numeric fields.
  std::string Estragado = Bytes;
  Estragado.replace(3 * 128 + 60, 1, "X");
  EXPECT_FALSE(FalhasSintegra(Estragado).empty());
  // The register 50 box also leaves register 61 out.
  TOpcoesSintegra Sem50 = Opcoes();
  Sem50.Registro50 = false;
  EXPECT_TRUE(MontaRegistrosSintegra({A, B}, Sem50).R61.empty());
  TContagemSintegra C;
  C.R61 = 4;
  EXPECT_EQ(MensagemSintegra(C),
            "Arquivo para Sintegra gerado com sucesso !\r\rRegistros Tipo 61: 00000004\r");
}

TEST(RegistrosSintegra, Mensagem) {
  TContagemSintegra C;
  C.R50 = 2;
  C.R54 = 3;
  C.R75 = 1;
  EXPECT_EQ(MensagemSintegra(C),
            "Arquivo para Sintegra gerado com sucesso !\r\rRegistros Tipo 50: 00000002\rRegistros Tipo 54: "
            "00000003\rRegistros Tipo 75: 00000001");
  C.R75 = 0;
  EXPECT_EQ(MensagemSintegra(C),
            "Arquivo para Sintegra gerado com sucesso !\r\rRegistros Tipo 50: 00000002\rRegistros Tipo 54: 00000003\r");
}

}  // namespace teste_sintegra
