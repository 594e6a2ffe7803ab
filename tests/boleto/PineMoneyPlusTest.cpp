// Pine, Pine through Bradesco and Money Plus: the selector, nosso-número
// digits, barcodes, typeable lines and printed fields.
#include <gtest/gtest.h>

#include "boleto/Boleto.h"
#include "tests/boleto/LinhasCnab.h"

namespace {

// Agency 0278-5, account 39232-7, code 4567890, operation 1234567.
void Prepara(TVEZuBoleto& Boleto, TVEZuTipoCobranca Tipo) {
  PreparaCedente(Boleto, Tipo);
  Boleto.Cedente.Operacao = "1234567";
}

TVEZuTitulo& NovoTitulo(TVEZuBoleto& Boleto, const char* Carteira, const char* NossoNumero) {
  TVEZuTitulo& T = Boleto.CriaTituloNaLista();
  T.AtribuiCarteira(Carteira);
  T.AtribuiNossoNumero(NossoNumero);
  return T;
}

}  // namespace

TEST(PineMoneyPlus, SeletorDaIdentidadeDeCadaBanco) {
  const struct {
    TVEZuTipoCobranca Tipo;
    int Numero, Digito;
    const char* Nome;
    int NumeroCorrespondente;
    const char* LocalPagamento;
  } Casos[] = {
      {cobBancoPine, 643, 2, "Pine", 0,
       "Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL"},
      {cobBancoPineBradesco, 237, 2, "Bradesco", 643,
       "Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"},
      {cobMoneyPlus, 274, 7, "MONEYPLUS", 0, "Pagar preferencialmente nas agencias do MONEYPLUS"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuBoleto Boleto;
    Prepara(Boleto, C.Tipo);
    EXPECT_EQ(Boleto.Banco.Numero(), C.Numero);
    EXPECT_EQ(Boleto.Banco.Digito(), C.Digito);
    EXPECT_EQ(Boleto.Banco.Nome(), C.Nome);
    EXPECT_EQ(Boleto.Banco.NumeroCorrespondente(), C.NumeroCorrespondente);
    EXPECT_EQ(Boleto.Banco.PegaLocalPagamento(), C.LocalPagamento);
  }
}

TEST(PineMoneyPlus, DigitoENossoNumeroImpresso) {
  const struct {
    TVEZuTipoCobranca Tipo;
    const char *Agencia, *Carteira, *NossoNumero, *Digito, *Impresso;
  } Casos[] = {
      // Modulo 10 over 00011010000000001: sum 7.
      {cobBancoPine, "0001", "101", "1", "3", "0000000001-3"},
      // Sum 10.
      {cobBancoPine, "0001", "101", "7", "0", "0000000007-0"},
      {cobBancoPine, "0278", "101", "123", "1", "0000000123-1"},
      // Modulo 11, weights 2 to 7: remainder 1 is "P", remainder 0 is "0".
      {cobBancoPineBradesco, "0278", "06", "2125525", "6", "06/00002125525-6"},
      {cobBancoPineBradesco, "0278", "09", "2", "P", "09/00000000002-P"},
      {cobBancoPineBradesco, "0278", "09", "7", "0", "09/00000000007-0"},
      // 0900000000123: sum 79, remainder 2.
      {cobMoneyPlus, "0278", "09", "123", "9", "09/00000000123-9"},
      {cobMoneyPlus, "0278", "09", "2", "P", "09/00000000002-P"},
      {cobMoneyPlus, "0278", "09", "7", "0", "09/00000000007-0"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + C.Carteira + " " + C.NossoNumero);
    TVEZuBoleto Boleto;
    Prepara(Boleto, C.Tipo);
    Boleto.Cedente.AtribuiAgencia(C.Agencia);
    TVEZuTitulo& T = NovoTitulo(Boleto, C.Carteira, C.NossoNumero);
    EXPECT_EQ(Boleto.Banco.CalculaDigitoNossoNumero(T), C.Digito);
    EXPECT_EQ(Boleto.Banco.PegaNossoNumeroImpresso(T), C.Impresso);
  }
}

TEST(PineMoneyPlus, CodigoDeBarrasLinhaDigitavelEImpressos) {
  const struct {
    TVEZuTipoCobranca Tipo;
    const char *Operacao, *Conta, *Carteira, *NossoNumero;
    TDateTime Vencimento;
    const char *Valor, *Codigo, *Linha, *AgenciaConta, *CarteiraImpressa;
  } Casos[] = {
      {cobBancoPine, "1234567", "39232", "101", "123", EncodeDate(2025, 3, 10), "150.75",
       "64391101600000150750278101123456700000001231",
       "64390.27811 01123.456707 00000.012310 1 10160000015075", "0278/4567890", "101"},
      // An operation of nine characters gives its last seven.
      {cobBancoPine, "991234567", "39232", "101", "123", EncodeDate(2025, 3, 10), "150.75",
       "64391101600000150750278101123456700000001231",
       "64390.27811 01123.456707 00000.012310 1 10160000015075", "0278/4567890", "101"},
      // A boleto published with Bradesco's free field.
      {cobBancoPineBradesco, "1234567", "39232", "06", "2125525", EncodeDate(2011, 2, 5), "8280",
       "23794486900008280000278060000212552500392320",
       "23790.27804 60000.212559 25003.923205 4 48690000828000", "0278-5/039232-7", "06"},
      // The same free field under bank 274.
      {cobMoneyPlus, "", "0039232", "06", "2125525", EncodeDate(2011, 2, 5), "8280",
       "27499486900008280000278060000212552500392320",
       "27490.27807 60000.212559 25003.923205 9 48690000828000", "0278-5/0039232-7", "06"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + C.Operacao);
    TVEZuBoleto Boleto;
    Prepara(Boleto, C.Tipo);
    Boleto.Cedente.Operacao = C.Operacao;
    Boleto.Cedente.AtribuiConta(C.Conta);
    TVEZuTitulo& T = NovoTitulo(Boleto, C.Carteira, C.NossoNumero);
    T.AtribuiVencimento(C.Vencimento);
    T.AtribuiValorDocumento(Currency::DeTexto(C.Valor));
    const std::string Codigo = Boleto.Banco.MontaCodigoBarras(T);
    EXPECT_EQ(Codigo, C.Codigo);
    EXPECT_EQ(Boleto.Banco.MontaLinhaDigitavel(Codigo, T), C.Linha);
    EXPECT_EQ(Boleto.Banco.PegaAgenciaContaImpressa(T), C.AgenciaConta);
    EXPECT_EQ(Boleto.Banco.PegaCarteiraImpressa(T), C.CarteiraImpressa);
  }
}
