// The incoming item's tax dialog without its window: the opening, the locks
// against typed values, the situation changes and the framework check,
// against values worked by hand.
#include "regras/compras/TributacaoEntrada.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace RTR = RegrasTributacaoEntrada;
using RTR::TCampoEntrada;
using enum RTR::TCampoEntrada;

TDecimal Dt(const char* Texto) { return TDecimal::DeTexto(Texto); }

using TColunas = std::array<TDecimal, RTR::QuantidadeColunasItem>;

// ICMS key 1 CST 00, 2 CST 10, 11 CST 90; IPI key 1 CST 00 (taxed); PIS and
// COFINS key 50 a credit.
TColunas ItemTributado(std::vector<std::pair<TCampoEntrada, const char*>> Valores) {
  TColunas C;
  for (const auto& [Campo, Valor] :
       std::vector<std::pair<TCampoEntrada, const char*>>{{OrigemMercadoria, "1"}, {SituacaoIcms, "1"},
                                                          {SituacaoIpi, "1"}, {EnquadramentoIpi, "1"},
                                                          {SituacaoPis, "50"}, {SituacaoCofins, "50"}})
    C[static_cast<int>(Campo)] = Dt(Valor);
  for (const auto& [Campo, Valor] : Valores) C[static_cast<int>(Campo)] = Dt(Valor);
  return C;
}

RTR::TArgumentosEntrada Argumentos(const char* Automatico, const char* Mercadoria = "1000.00") {
  RTR::TArgumentosEntrada A;
  A.RecalculoAutomaticoImpostos = Automatico;
  A.CalculaIcms = A.CalculaIpi = A.CalculaPis = A.CalculaCofins = true;
  A.ValorMercadoria = Dt(Mercadoria);
  A.TipoCalculoIcms = 1;  // IPI in the ICMS base
  return A;
}

// Typed into the edit and left.
void Digita(RTR::TTributacaoEntrada& T, TCampoEntrada Campo, const char* Valor) {
  T.EntraNoCampo(Campo);
  T.AtribuiValor(Campo, Dt(Valor));
  T.SaiDoCampo(Campo);
}

void Confere(const RTR::TTributacaoEntrada& T, std::vector<std::pair<TCampoEntrada, const char*>> Esperados) {
  for (const auto& [Campo, Valor] : Esperados)
    EXPECT_EQ(T.Valor(Campo), Dt(Valor)) << static_cast<int>(Campo) << ": " << T.Valor(Campo).ParaTexto();
}

// Stored values that do not follow the rates: read-only leaves them and the
// item as they are, every control disabled, "Fechar".
TEST(TributacaoEntrada, ConsultaNaoMudaNada) {
  RTR::TArgumentosEntrada A = Argumentos("S");
  A.SomenteConsulta = true;
  const TColunas Item = ItemTributado({{AliquotaIcms, "12"}, {ValorIcms, "7"}, {AliquotaIpi, "10"}, {ValorIpi, "3"}});
  RTR::TTributacaoEntrada T(A, Item);
  T.Abre();
  Digita(T, AliquotaIcms, "18");
  T.ForcaRecalculo();
  T.EscolheChave(SituacaoPis, 99);
  Confere(T, {{ValorIcms, "7"}, {ValorIpi, "3"}, {BaseIcms, "0"}});
  EXPECT_EQ(T.TextoCancela(), "Fechar");
  EXPECT_FALSE(T.Habilitado(ValorIcms));
  EXPECT_FALSE(T.Habilitado(SituacaoIcms));
  const TColunas Escrito = T.ColunasItem();
  for (int N = 0; N < RTR::QuantidadeColunasItem; ++N) EXPECT_EQ(Escrito[N], Item[N]) << N;
}

// Automatic recalculation "N": an IPI value stored is shown as it is; with
// 0 it is computed, 1000.00 x 10 % = 100.00, and the ICMS of type 1 takes
// it in its base, (1000 + 100) x 12 % = 132.00.
TEST(TributacaoEntrada, SemRecalculoAutomaticoMostraOGuardado) {
  RTR::TTributacaoEntrada Guardado(Argumentos("N"), ItemTributado({{BaseIpi, "900"},
                                                                   {AliquotaIpi, "10"},
                                                                   {ValorIpi, "90"},
                                                                   {BaseIcms, "990"},
                                                                   {AliquotaIcms, "12"},
                                                                   {ValorIcms, "118.80"}}));
  Guardado.Abre();
  Confere(Guardado, {{BaseIpi, "900"}, {ValorIpi, "90"}, {BaseIcms, "990"}, {ValorIcms, "118.80"}});
  EXPECT_TRUE(Guardado.Editavel(BaseIcms));

  RTR::TTributacaoEntrada Zerado(Argumentos("N"), ItemTributado({{AliquotaIpi, "10"}, {AliquotaIcms, "12"}}));
  Zerado.Abre();
  Confere(Zerado, {{BaseIpi, "1000"}, {ValorIpi, "100"}, {BaseIcms, "1100"}, {ValorIcms, "132"}});
  EXPECT_TRUE(Zerado.Trava(RTR::TTravaEntrada::ValorIcms));
}

// The own ICMS typed as 100.00: under "N" later rate, reduction and IPI
// changes keep it; under "S" the next rate computes it again, 1000 x 18 %.
TEST(TributacaoEntrada, IcmsDigitadoSobreviveSoSemRecalculoAutomatico) {
  const TColunas Item = ItemTributado({{AliquotaIcms, "12"}, {AliquotaIpi, "0"}, {SituacaoIcms, "3"}});
  RTR::TTributacaoEntrada N(Argumentos("N"), Item);
  N.Abre();
  Confere(N, {{BaseIcms, "1000"}, {ValorIcms, "120"}});
  Digita(N, ValorIcms, "100");
  EXPECT_FALSE(N.Trava(RTR::TTravaEntrada::ValorIcms));
  Digita(N, AliquotaIcms, "18");
  Digita(N, ReducaoIcms, "10");
  Digita(N, AliquotaIpi, "5");
  // The base follows the reduction and the IPI: (1000 + 50) x 90 % = 945.00.
  Confere(N, {{ValorIcms, "100"}, {ValorIpi, "50"}, {BaseIcms, "945"}});

  RTR::TTributacaoEntrada S(Argumentos("S"), Item);
  S.Abre();
  Digita(S, ValorIcms, "100");
  EXPECT_TRUE(S.Trava(RTR::TTravaEntrada::ValorIcms));
  Digita(S, AliquotaIcms, "18");
  Confere(S, {{ValorIcms, "180"}});
}

// CST 10: own 1000 x 18 % = 180.00; ST base 1000 x 1.10 = 1100.00, its
// 12 % 132.00 less 180.00 gives 0, never a negative value; with a margin of
// 100 % 2000 x 12 % = 240.00 - 180.00 = 60.00.
TEST(TributacaoEntrada, STAbaixoDoIcmsProprioDaZero) {
  RTR::TTributacaoEntrada T(Argumentos("S"), ItemTributado({{SituacaoIcms, "2"},
                                                            {AliquotaIcms, "18"},
                                                            {IvaST, "10"},
                                                            {AliquotaST, "12"},
                                                            {AliquotaIpi, "0"}}));
  T.Abre();
  Confere(T, {{ValorIcms, "180"}, {BaseST, "1100"}, {ValorST, "0"}});
  Digita(T, IvaST, "100");
  Confere(T, {{BaseST, "2000"}, {ValorST, "60"}});
}

// A Simples Nacional supplier: the own ICMS open only under key 10; a base
// typed under key 11 stays.
TEST(TributacaoEntrada, FornecedorDoSimples) {
  RTR::TArgumentosEntrada A = Argumentos("S");
  A.SimplesNacional = "S";
  RTR::TTributacaoEntrada T(A, ItemTributado({{SituacaoIcms, "11"}, {AliquotaIcms, "12"}, {SituacaoIpi, "4"}}));
  T.Abre();
  EXPECT_TRUE(T.Editavel(BaseIcms));
  Digita(T, BaseIcms, "500");
  T.ForcaRecalculo();
  Confere(T, {{BaseIcms, "500"}, {ValorIcms, "0"}});
  T.EscolheChave(SituacaoIcms, 1);
  EXPECT_FALSE(T.Habilitado(ValorIcms));
  Confere(T, {{BaseIcms, "0"}, {ValorIcms, "0"}});
  T.EscolheChave(SituacaoIcms, 10);
  EXPECT_TRUE(T.Habilitado(ValorIcms));
  EXPECT_TRUE(T.Habilitado(AliquotaIcms));
}

// The IPI code against its framework's group.
TEST(TributacaoEntrada, EnquadramentoDoIpi) {
  const struct {
    int Codigo;
    const char* Grupo;
    bool Aceito;
  } Casos[] = {{2, "Imunidade", false},     {3, "Suspensão", false}, {2, "Isenção", true},
               {4, "Imunidade", true},      {5, "Suspensão", true},  {5, "Isenção", false},
               {0, "Outros", true},         {4, "Outros", false}};
  for (const auto& C : Casos)
    EXPECT_EQ(RTR::TTributacaoEntrada::EnquadramentoCompativel(C.Codigo, C.Grupo), C.Aceito)
        << C.Codigo << " " << C.Grupo;
}

// PIS 99 zeroes and closes the rate and the value and zeroes the base;
// back to 50 the rate of entry returns: 1000 x 1.65 % = 16.50.
TEST(TributacaoEntrada, PisSemIncidencia) {
  RTR::TTributacaoEntrada T(Argumentos("S"), ItemTributado({{AliquotaPis, "1.65"}, {AliquotaIcms, "0"}}));
  T.Abre();
  Confere(T, {{BasePis, "1000"}, {ValorPis, "16.50"}});
  T.EscolheChave(SituacaoPis, 99);
  Confere(T, {{BasePis, "0"}, {AliquotaPis, "0"}, {ValorPis, "0"}});
  EXPECT_FALSE(T.Habilitado(AliquotaPis));
  EXPECT_FALSE(T.Habilitado(ValorPis));
  T.EscolheChave(SituacaoPis, 50);
  Confere(T, {{BasePis, "1000"}, {AliquotaPis, "1.65"}, {ValorPis, "16.50"}});
}

// The discount share edited to 100.00: PIS and COFINS over 900.00 (14.85
// and 68.40), the own ICMS and ST bases still over the discount of entry;
// written back with its shares.
TEST(TributacaoEntrada, DescontoEditadoMudaSoPisCofins) {
  RTR::TTributacaoEntrada T(Argumentos("N"), ItemTributado({{SituacaoIcms, "2"},
                                                            {AliquotaIcms, "12"},
                                                            {IvaST, "50"},
                                                            {AliquotaST, "18"},
                                                            {AliquotaIpi, "0"},
                                                            {AliquotaPis, "1.65"},
                                                            {AliquotaCofins, "7.6"}}));
  T.Abre();
  // ST 1500 x 18 % = 270 - 120 = 150.00.
  Confere(T, {{BaseIcms, "1000"}, {ValorIcms, "120"}, {BaseST, "1500"}, {ValorST, "150"}, {BasePis, "1000"}});
  EXPECT_TRUE(T.Editavel(DescontoProporcional));
  Digita(T, DescontoProporcional, "100");
  T.ForcaRecalculo();
  Confere(T, {{BasePis, "900"}, {ValorPis, "14.85"}, {BaseCofins, "900"}, {ValorCofins, "68.40"},
              {BaseIcms, "1000"}, {BaseST, "1500"}});
  EXPECT_EQ(T.DescontoEditado(), Dt("100"));
  const TColunas Escrito = T.ColunasItem();
  EXPECT_EQ(Escrito[static_cast<int>(ValorPis)].ParaTexto(), "14.8500");
  EXPECT_EQ(Escrito[static_cast<int>(SituacaoIcms)].ParaTexto(), "2");
}

// Confirming needs the enabled required combos filled.
TEST(TributacaoEntrada, ConfirmaExigeSituacoes) {
  TColunas Item = ItemTributado({});
  Item[static_cast<int>(OrigemMercadoria)] = TDecimal();
  RTR::TTributacaoEntrada T(Argumentos("S"), Item);
  T.Abre();
  EXPECT_EQ(T.Confirma(), OrigemMercadoria);
  EXPECT_FALSE(T.Confirmado());
  T.EscolheChave(OrigemMercadoria, 1);
  EXPECT_EQ(T.Confirma(), std::nullopt);
  EXPECT_TRUE(T.Confirmado());
}

}  // namespace
