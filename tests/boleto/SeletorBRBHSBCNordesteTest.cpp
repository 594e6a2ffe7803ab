// The bank selector creates the BRB, HSBC and Banco do Nordeste layouts with
// their identity, and builds each bank's barcode through them.
#include <gtest/gtest.h>

#include "boleto/Banco.h"
#include "boleto/Boleto.h"
#include "tests/boleto/LinhasCnab.h"

// Each row goes from selector to barcode in a fresh TVEZuBoleto, so no beneficiary data passes
// from one bank to the next.
TEST(SeletorBRBHSBCNordeste, IdentidadeECodigoDeBarras) {
  const struct {
    TVEZuTipoCobranca Tipo;
    int Numero, Digito;
    const char* Nome;
    int TamanhoMaximoNossoNum;
    const char *Carteira, *NossoNumero;
    TDateTime Vencimento;
    const char *Valor, *CodigoBarras;
  } Casos[] = {
      {cobBRB, 70, 1, "BRB", 12, "", "1", EncodeDate(2015, 4, 30), "10",
       "07099641400000010000000820000528200000107013"},
      {cobHSBC, 399, 9, "HSBC", 13, "CNR", "100010103120", EncodeDate(2009, 5, 25), "35",
       "39993424800000035003903036010001010312014592"},
      {cobBancoDoNordeste, 4, 3, "Banco do Nordeste", 7, "01", "0000053", EncodeDate(2009, 10, 21),
       "1000", "00491439700001000000016000119320000053121000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    PreparaCedente(Boleto, C.Tipo);
    EXPECT_EQ(Boleto.Banco.Numero(), C.Numero);
    EXPECT_EQ(Boleto.Banco.Digito(), C.Digito);
    EXPECT_EQ(Boleto.Banco.Nome(), C.Nome);
    EXPECT_EQ(Boleto.Banco.TamanhoMaximoNossoNum(), C.TamanhoMaximoNossoNum);
    EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(),
              std::string("Pagar preferencialmente nas agencias do ") + C.Nome);

    // Each bank's published slip.
    TVEZuCedente& Cedente = Boleto.Cedente;
    // Each bank draws its free field from different beneficiary data. BRB joins agency 082,
    // account 0000528, modalidade 2 and number 000001, then bank 070 and two digits. HSBC joins
    // code 3903036, the number in 13 places and 1459, the 145th day of 2009, for 25/05/2009. Banco
    // do Nordeste starts with agency 0016, account 0001193 and its digit 2, then 0000053.
    if (C.Tipo == cobBRB) {
      Cedente.AtribuiAgencia("082");
      Cedente.AtribuiConta("000052");
      Cedente.ContaDigito = "8";
      Cedente.Modalidade = "2";
    } else if (C.Tipo == cobHSBC) {
      Cedente.CodigoCedente = "3903036";
    } else {
      Cedente.AtribuiAgencia("0016");
      Cedente.AtribuiConta("0001193");
      Cedente.ContaDigito = "2";
    }
    TVEZuTitulo& T = Boleto.CriaTituloNaLista();
    T.AtribuiCarteira(C.Carteira);
    T.AtribuiNossoNumero(C.NossoNumero);
    T.AtribuiVencimento(C.Vencimento);
    T.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    // The dates must match the factor at positions 6 to 9: 30/04/2015 is 6414 days after
    // 07/10/1997. The value follows in ten places of cents, so 10 becomes 0000001000.
    EXPECT_EQ(Boleto.Banco.MontaCodigoBarras(T), C.CodigoBarras);
  }
}
