// The names of the DANFE and correction-letter PDFs and of the archives,
// the archives' period and the DANFE's decimal masks.
#include "regras/fiscal/ArquivosDanfe.h"

#include <gtest/gtest.h>

namespace {

const std::string ChavePdfNormal = "35240311222333000181550010000001231603092947";
const std::string ChavePdfScan = "35240311222333000181559000000001231603092947";

}  // namespace

TEST(ArquivosDanfe, NomesDosPdfs) {
  const TDateTime Marco = EncodeDate(2024, 3, 5);
  const struct {
    std::string Nome, Caminho, Esperado;
  } Casos[] = {
      {"normal", MontaCaminhoPDFDanfe("/pdf", Marco, NomeArquivoPDFDanfe("123", ChavePdfNormal, "T", "ACME", false)),
       "/pdf/2024-03/Danfe - NF-e 123.pdf"},
      {"sem pasta", MontaCaminhoPDFDanfe("", Marco, NomeArquivoPDFDanfe("123", ChavePdfNormal, "T", "ACME", false)),
       "Danfe - NF-e 123.pdf"},
      {"SCAN", MontaCaminhoPDFDanfe("/pdf", Marco, NomeArquivoPDFDanfe("7", ChavePdfScan, "T", "", false)),
       "/pdf/2024-03/Danfe - NF-e 7 - SCAN .pdf"},
      {"cancelada com cliente",
       MontaCaminhoPDFDanfe("/pdf", Marco, NomeArquivoPDFDanfe("123", ChavePdfNormal, "C", "  ACME LTDA  ", true)),
       "/pdf/2024-03/Danfe - NF-e 123 (Cancelada) - ACME LTDA.pdf"},
      {"cliente com barra e dois pontos",
       MontaCaminhoPDFDanfe("/pdf", Marco, NomeArquivoPDFDanfe("123", ChavePdfNormal, "T", "A/B: C", true)),
       "/pdf/2024-03/Danfe - NF-e 123 - AB C.pdf"},
      {"CC-e", MontaCaminhoPDFCCe("/pdf", EncodeDate(2024, 4, 1), NomeArquivoPDFCCe("123", 2, "ACME", false)),
       "/pdf/2024-04/Carta Correção - NF-e 123 - Evento 2.pdf"},
      {"CC-e com cliente", MontaCaminhoPDFCCe("/pdf", Marco, NomeArquivoPDFCCe("123", 3, " A/B ", true)),
       "/pdf/2024-03/Carta Correção - NF-e 123 - Evento 3 - AB.pdf"},
      {"CC-e sem pasta", MontaCaminhoPDFCCe("", Marco, NomeArquivoPDFCCe("123", 2, "ACME", false)), ""},
      {"número da nota", TextoNumeroNota("9", ChavePdfScan, "C"), "9 - SCAN  (Cancelada)"},
  };
  for (const auto& C : Casos) EXPECT_EQ(C.Caminho, C.Esperado) << C.Nome;
}

TEST(ArquivosDanfe, MascarasECasasDecimais) {
  EXPECT_EQ(MascaraCasasDecimais(0), "###,###,###,##0");
  EXPECT_EQ(MascaraCasasDecimais(3), "###,###,###,##0.000");
  const struct {
    int Coluna, Esperado;
  } Casas[] = {{7, 4}, {-1, 0}, {2, 2}, {4, 4}, {0, 0}};
  for (const auto& C : Casas) EXPECT_EQ(CasasDecimaisEmpresa(C.Coluna), C.Esperado) << C.Coluna;
}

TEST(ArquivosDanfe, PeriodoENomeDosArquivos) {
  const struct {
    const char* Nome;
    TDateTime Inicial, Final;
    bool Cliente;
    const char* Esperado;
  } Casos[] = {
      {"contador em março", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), false, "03_2024"},
      {"5 a 20 de março", EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 20), true, "05 a 20 de 03_2024"},
      {"28 de fevereiro a 3 de março", EncodeDate(2024, 2, 28), EncodeDate(2024, 3, 3), true,
       "28_02_2024 a 03_03_2024"},
      {"um dia", EncodeDate(2024, 3, 7), EncodeDate(2024, 3, 7), true, "07_03_2024"},
      {"sem data inicial", 0, EncodeDate(2024, 3, 7), true, ""},
      {"contador sem data inicial", 0, EncodeDate(2024, 3, 7), false, ""},
  };
  for (const auto& C : Casos) EXPECT_EQ(TextoPeriodoArquivos(C.Inicial, C.Final, C.Cliente), C.Esperado) << C.Nome;
  EXPECT_EQ(NomeArquivoZip("XML NF-e - ", "", "03_2024"), "XML NF-e - 03_2024.zip");
  EXPECT_EQ(NomeArquivoZip("Danfe - ", "  ", "03_2024"), "Danfe - 03_2024.zip");
  EXPECT_EQ(NomeArquivoZip("XML NF-e - ", "A/B: C", "05 a 20 de 03_2024"), "XML NF-e - AB C - 05 a 20 de 03_2024.zip");
}
