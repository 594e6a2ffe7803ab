// The layouts on Bradesco's slip (Rendimento, Safra through Bradesco, Bic,
// Bradesco through SICOOB): the selector, nosso-número digits, barcodes,
// typeable lines and printed fields.
#include <gtest/gtest.h>

#include <string_view>

#include "boleto/Boleto.h"
#include "boleto/banks/Bic.h"
#include "tests/boleto/LinhasCnab.h"

namespace {

struct TCedenteCorrespondente {
  TVEZuTipoCobranca Tipo;
  const char *Agencia = "1234", *Conta = "0012345";
  const char *Modalidade = "012", *Codigo = "345", *Convenio = "123";
};

// An account longer than the layout's is given under the base layout, whose
// accounts are longer.
void PreparaCorrespondentes(TVEZuBoleto& Boleto, const TCedenteCorrespondente& C) {
  const bool Longa = std::string_view(C.Conta).size() > 7;
  PreparaCedente(Boleto, Longa ? cobNenhum : C.Tipo);
  Boleto.Cedente.AtribuiConta(C.Conta);
  Boleto.Banco.AtribuiTipoCobranca(C.Tipo);
  Boleto.Cedente.AtribuiAgencia(C.Agencia);
  Boleto.Cedente.Modalidade = C.Modalidade;
  Boleto.Cedente.CodigoCedente = C.Codigo;
  Boleto.Cedente.Convenio = C.Convenio;
}

TVEZuTitulo& NovoTituloCorrespondentes(TVEZuBoleto& Boleto, const std::string& Carteira,
                                       const std::string& NossoNumero, int Ano = 2024) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.DataDocumento = EncodeDate(Ano, 4, 2);
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  return T;
}

}  // namespace

TEST(Correspondentes, SeletorDaIdentidadeDeCadaBanco) {
  const struct {
    TVEZuTipoCobranca Tipo;
    int Numero, Digito;
    const char* Nome;
    int NumeroCorrespondente, TamanhoMaximoNossoNum;
  } Casos[] = {
      {cobBancoRendimento, 633, 2, "RENDIMENTO", 0, 11},
      {cobSafraBradesco, 237, 2, "Banco Safra", 422, 9},
      {cobBicBanco, 237, 2, "Bradesco", 0, 6},
      {cobBradescoSICOOB, 237, 2, "Bradesco", 756, 6},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, C.Tipo);
    EXPECT_EQ(Boleto.Banco.Numero(), C.Numero);
    EXPECT_EQ(Boleto.Banco.Digito(), C.Digito);
    EXPECT_EQ(Boleto.Banco.Nome(), C.Nome);
    EXPECT_EQ(Boleto.Banco.NumeroCorrespondente(), C.NumeroCorrespondente);
    EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), C.TamanhoMaximoNossoNum);
  }
}

TEST(Correspondentes, DigitoENossoNumeroImpresso) {
  const struct {
    TVEZuTipoCobranca Tipo;
    const char* Carteira;
    int Ano;
    const char *NossoNumero, *Digito, *Impresso;
  } Casos[] = {
      // Bradesco's rule on Rendimento: remainder 1 is "P", remainder 0 is "0".
      {cobBancoRendimento, "06", 2024, "00000000525", "P", "06/00000000525-P"},
      {cobBancoRendimento, "09", 2024, "00000000001", "1", "09/00000000001-1"},
      {cobBancoRendimento, "19", 2024, "00000000002", "8", "19/00000000002-8"},
      {cobBancoRendimento, "19", 2024, "00000000006", "0", "19/00000000006-0"},
      {cobBancoRendimento, "19", 2024, "00000000001", "P", "19/00000000001-P"},
      {cobBancoRendimento, "09", 2024, "00000000123", "9", "09/00000000123-9"},
      {cobBancoRendimento, "06", 2024, "00075896452", "5", "06/00075896452-5"},
      // The document's year counts.
      {cobSafraBradesco, "09", 2024, "000012353", "P", "09/24 000012353-P"},
      {cobSafraBradesco, "09", 2023, "000012353", "4", "09/23 000012353-4"},
      // Modality "012" and code "345".
      {cobBicBanco, "09", 2024, "000001", "6", "09/12345000001-6"},
      {cobBicBanco, "09", 2024, "000013", "P", "09/12345000013-P"},
      {cobBicBanco, "09", 2024, "000004", "0", "09/12345000004-0"},
      // Convênio 123.
      {cobBradescoSICOOB, "09", 2024, "000001", "8", "241230000018"},
      {cobBradescoSICOOB, "09", 2024, "000002", "6", "241230000026"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + C.Carteira + " " + C.NossoNumero);
    TVEZuBoleto Boleto;
    PreparaCorrespondentes(Boleto, {C.Tipo});
    TVEZuTitulo& T = NovoTituloCorrespondentes(Boleto, C.Carteira, C.NossoNumero, C.Ano);
    EXPECT_EQ(T.NossoNumero(), C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
    EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), "1234-5/0012345-7");
  }
}

// Over the whole modality: remainders 0 and 10 give "1", remainder 1 "0", never "P".
TEST(Correspondentes, DigitoDoNossoNumeroNaRemessaDoBic) {
  const struct {
    const char *NossoNumero, *Digito;
  } Casos[] = {{"000001", "6"}, {"000009", "1"}, {"000013", "0"}, {"000004", "1"}};
  TVEZuBoleto Boleto;
  PreparaCorrespondentes(Boleto, {cobBicBanco});
  auto& Bic = dynamic_cast<TVEZuBancoBic&>(Boleto.Banco.BancoClass());
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.NossoNumero);
    EXPECT_EQ(
        Bic.CalculaDigitoNossoNumeroRemessa(NovoTituloCorrespondentes(Boleto, "09", C.NossoNumero)),
        C.Digito);
  }
}

TEST(Correspondentes, CodigoDeBarrasELinhaDigitavel) {
  const struct {
    TCedenteCorrespondente Cedente;
    const char *Carteira, *NossoNumero;
    TDateTime Vencimento;
    const char *Valor, *CodigoBarras, *Linha;
  } Casos[] = {
      // Bradesco's published free field 1172060007589645204030050 under bank 633.
      {{cobBancoRendimento, "1172", "0403005"}, "06", "00075896452", EncodeDate(2009, 4, 30),
       "2952.95", "63398422300002952951172060007589645204030050",
       "63391.17209 60007.589645 52040.300502 8 42230000295295"},
      {{cobSafraBradesco}, "09", "000012353", EncodeDate(2024, 5, 10), "150.75",
       "23793971200000150751234092400001235300123450", ""},
      {{cobBicBanco}, "09", "000001", EncodeDate(2024, 5, 10), "150.75",
       "23791971200000150751234091234500000100123450", ""},
      {{cobBradescoSICOOB}, "09", "000001", EncodeDate(2024, 5, 10), "150.75",
       "23796971200000150751234092412300000100123450", ""},
      // An account longer than 7 keeps its last 7.
      {{cobSafraBradesco, "1234", "980012345"}, "09", "000012353", EncodeDate(2024, 5, 10),
       "150.75", "23793971200000150751234092400001235300123450", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.CodigoBarras);
    TVEZuBoleto Boleto;
    PreparaCorrespondentes(Boleto, C.Cedente);
    TVEZuTitulo& T = NovoTituloCorrespondentes(Boleto, C.Carteira, C.NossoNumero);
    T.AtribuiVencimento(C.Vencimento);
    T.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Codigo, C.CodigoBarras);
    if (*C.Linha) {
      EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T), C.Linha);
    }
  }
}

TEST(Correspondentes, FatorDeVencimento) {
  const struct {
    TDateTime Vencimento;
    const char* Fator;
  } Casos[] = {
      {0, "0000"},
      {EncodeDate(2000, 7, 3), "1000"},
      {EncodeDate(2025, 2, 21), "9999"},
      {EncodeDate(2025, 2, 22), "1000"},
  };
  for (TVEZuTipoCobranca Tipo :
       {cobBancoRendimento, cobSafraBradesco, cobBicBanco, cobBradescoSICOOB}) {
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::to_string(Tipo) + " " + C.Fator);
      TVEZuBoleto Boleto;
      PreparaCorrespondentes(Boleto, {Tipo});
      TVEZuTitulo& T = NovoTituloCorrespondentes(Boleto, "09", "1");
      T.AtribuiVencimento(C.Vencimento);
      T.AtribuiValorDocumento(Currency::DeTexto("10"));
      EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(T).substr(5, 4), C.Fator);
    }
  }
}
