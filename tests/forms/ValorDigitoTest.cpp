// The one-value dialogs other forms call: the number with its maximum and
// the barcode check digit, driven headless by component name; the check
// digits compared with python-stdnum's over generated codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/CalculaDigitoCodBarras.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"

namespace {

using Driver = TDriverSemJanela;

TEST(MascaraValor, VinteCaracteres) {
  const char* Esperadas[] = {"99999999999999999999", "99.999.999.999.999,9", "9.999.999.999.999,99",
                             "999.999.999.999,999", "999.999.999.999,9999"};
  for (int D = 0; D <= 4; ++D) {
    SCOPED_TRACE(D);
    EXPECT_EQ(MontaMascaraValor(20, D), Esperadas[D]);
  }
}

class AlteraValor : public ::testing::Test {
protected:
  TDriverSemJanela Janelas;
};

// Maximum 10 with two decimals: 10 is accepted; 10,01 refused each time
// the edit is left, the edit keeping the focus and "Confirma" not closing;
// maximum 0 accepts any value.
TEST_F(AlteraValor, MaximoConferidoAoSairDoValor) {
  const struct {
    long double Maximo;
    const char* Digitado;
    bool Aceito;
    long double Valor;
  } Casos[] = {{10, "10,00", true, 10}, {10, "10,01", false, 0}, {0, "99999,99", true, 99999.99L}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    TRoteiroInteracao Roteiro;
    long double Valor = 0;
    std::string Foco;
    std::vector<std::string> Mensagens;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TAlteraValor&>(Form);
      EXPECT_EQ(Dialogo.Caption(), "Quantidade");
      EXPECT_EQ(Dialogo.LbValor->Caption(), "Quantidade");
      Dialogo.EdValor->SetText(C.Digitado);
      Driver::Pressiona(Teclas::VK_TAB);
      Foco = Form.ActiveControl() ? Form.ActiveControl()->Name() : "";
      EXPECT_EQ(Roteiro.Textos().size(), C.Aceito ? 0u : 1u);
      Driver::Clica(*Dialogo.BtnConfirma);
      if (C.Aceito) return;
      EXPECT_EQ(Form.ModalResult(), mrNone);
      Mensagens = Roteiro.Textos();
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    EXPECT_EQ(AbreAlteraValor(nullptr, Valor, 2, C.Maximo, "Quantidade"), C.Aceito);
    EXPECT_EQ(static_cast<double>(Valor), static_cast<double>(C.Valor));
    if (C.Aceito) {
      EXPECT_TRUE(Roteiro.Textos().empty());
    } else {
      EXPECT_EQ(Foco, "EdValor");
      // Told again when the click leaves the edit, not a third time by "Confirma".
      const std::string Texto = "Quantidade não pode ser maior que 10,00.";
      EXPECT_EQ(Mensagens, (std::vector<std::string>{Texto, Texto}));
    }
  }
}

// "-" is not taken; Cancela and Esc leave the value as it was.
TEST_F(AlteraValor, SemNegativoECancelaSemAlterar) {
  for (const bool PorEsc : {false, true}) {
    SCOPED_TRACE(PorEsc);
    long double Valor = 5;
    std::string Texto;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TAlteraValor&>(Form);
      Dialogo.EdValor->SetText("");
      Driver::Digita("-3");
      Texto = Dialogo.EdValor->Text();
      if (PorEsc)
        Driver::Pressiona(Teclas::VK_ESCAPE);
      else
        Driver::Clica(*Dialogo.BtnCancela);
    });
    EXPECT_FALSE(AbreAlteraValor(nullptr, Valor, 2, 0, "Preço"));
    EXPECT_EQ(Texto.find('-'), std::string::npos) << Texto;
    EXPECT_EQ(static_cast<double>(Valor), 5.0);
  }
}

class CalculaDigito : public ::testing::Test {
protected:
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Opening shows the code without its last digit and the digit recomputed;
// a typed code gets its digit on confirming; Cancela after Recalcula
// answers the code given.
TEST_F(CalculaDigito, AberturaConfirmaECancela) {
  const struct {
    int Tipo;
    const char* Codigo;
    const char* Digitado;  // empty: confirmed as opened
    const char* NaTela;
    const char* Resultado;
  } Casos[] = {
      {2, "4006381333930", "", "400638133393", "4006381333931"},
      {2, "1", "400638133393", "", "4006381333931"},
      {2, "1", "629104150021", "", "6291041500213"},
      {3, "96385070", "", "9638507", "96385074"},
      {1, "17891000315500", "", "1789100031550", "17891000315504"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo + std::string(" ") + C.Digitado);
    std::string NaTela;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TCalculaDigitoCodBarras&>(Form);
      NaTela = Dialogo.EdCodigoBarras->TextoNumerico();
      if (*C.Digitado) Dialogo.EdCodigoBarras->SetText(C.Digitado);
      Driver::Clica(*Dialogo.BtnConfirma);
    });
    EXPECT_EQ(AbreCalculaDigitoCodBarras(nullptr, C.Tipo, C.Codigo), C.Resultado);
    if (*C.NaTela) {
      EXPECT_EQ(NaTela, C.NaTela);
    }
  }
  std::string Digito;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& Dialogo = dynamic_cast<TCalculaDigitoCodBarras&>(Form);
    Dialogo.EdCodigoBarras->SetText("629104150021");
    Driver::Clica(*Dialogo.BtnRecalcula);
    Digito = Dialogo.EdDigito->TextoNumerico();
    Driver::Clica(*Dialogo.BtnCancela);
  });
  EXPECT_EQ(AbreCalculaDigitoCodBarras(nullptr, 2, "7891000315507"), "7891000315507");
  EXPECT_EQ(Digito, "3");
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// A seven-digit code gets the same digit as EAN-8 and padded to thirteen.
TEST_F(CalculaDigito, Ean8IgualAoEan13Preenchido) {
  for (const char* Codigo : {"9638507", "0000001", "1234567"}) {
    SCOPED_TRACE(Codigo);
    TCalculaDigitoCodBarras Ean8(nullptr, 3, std::string(Codigo) + "0");
    TCalculaDigitoCodBarras Ean13(nullptr, 2, "00000" + std::string(Codigo) + "0");
    EXPECT_EQ(Ean8.EdDigito->TextoNumerico(), Ean13.EdDigito->TextoNumerico());
    EXPECT_EQ(DigitoEan8(Codigo), DigitoEan13(std::string("00000") + Codigo));
  }
}

// Generated codes of the three kinds, of every length up to the kind's:
// the dialog's result is the code followed by the digit stdnum computes.
TEST_F(CalculaDigito, ComoOStdnum) {
  std::mt19937 Gerador(79);
  const struct {
    int Tipo;
    size_t Tamanho;  // without the check digit
  } Tipos[] = {{2, 12}, {3, 7}, {1, 13}};
  std::vector<std::pair<int, std::string>> Codigos;
  for (const auto& T : Tipos)
    for (int I = 0; I < 300; ++I) {
      std::string C(1 + Gerador() % T.Tamanho, '0');
      for (char& D : C) D = static_cast<char>('0' + Gerador() % 10);
      C[0] = static_cast<char>('1' + Gerador() % 9);
      Codigos.emplace_back(T.Tipo, C);
    }
  const std::filesystem::path Arquivo = std::filesystem::current_path() / "codigos.txt";
  {
    std::ofstream S(Arquivo);
    for (const auto& [Tipo, C] : Codigos) S << C << "\n";
  }
  const std::string Comando = "/usr/bin/python3 -c 'import sys\nfrom stdnum import ean\n"
                              "for l in open(sys.argv[1]): print(ean.calc_check_digit(l.strip()))' " +
                              Arquivo.string();
  FILE* Saida = popen(Comando.c_str(), "r");
  ASSERT_NE(Saida, nullptr);
  std::vector<std::string> Digitos;
  for (char Linha[16]; fgets(Linha, sizeof Linha, Saida);) Digitos.emplace_back(1, Linha[0]);
  ASSERT_EQ(pclose(Saida), 0);
  std::filesystem::remove(Arquivo);
  ASSERT_EQ(Digitos.size(), Codigos.size());
  for (size_t I = 0; I < Codigos.size(); ++I) {
    const auto& [Tipo, C] = Codigos[I];
    SCOPED_TRACE(std::to_string(Tipo) + " " + C);
    TCalculaDigitoCodBarras Dialogo(nullptr, Tipo, C + "0");
    EXPECT_EQ(Dialogo.Resultado(), C + Digitos[I]);
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
