// A sending mode the provider does not offer answers "not implemented"
// before anything is written, signed or sent.
#include <gtest/gtest.h>

#include <string>

#include "tests/nfse/providers/comum/BancadaABRASF.h"

namespace NFSe {

namespace {

// Adds nothing to the bench; it only gives the test its own suite name.
class ModosEnvio : public TBancadaABRASF {};

TEST_F(ModosEnvio, ModoQueOProvedorNaoTemEhX001) {
  const struct {
    const char *Provedor, *Versao, *Params;
    TModoEnvioNFSe Modo;
  } Casos[] = {
      {"Equiplano", "1.00", "CodigoCidade:99", TModoEnvioNFSe::envLoteSincrono},
      {"Equiplano", "1.00", "CodigoCidade:99", TModoEnvioNFSe::envGerarNFSe},
      {"Infisc", "1.01", "", TModoEnvioNFSe::envLoteSincrono},
      {"Infisc", "1.01", "", TModoEnvioNFSe::envGerarNFSe},
      {"SmarAPD", "1.00", "", TModoEnvioNFSe::envLoteSincrono},
      {"SmarAPD", "1.00", "", TModoEnvioNFSe::envGerarNFSe},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Provedor) + " " + Caso.Versao + " modo " +
                 std::to_string(static_cast<int>(Caso.Modo)));
    // Selects provider and version again for each case; only Equiplano gets an extra parameter,
    // the city code.
    Municipio(Caso.Provedor, Caso.Versao, false, true, Caso.Params);
    C->NotasFiscais().Clear();
    NovaNota();
    // Requests may add up over the cases, so the count before sending is kept and must be the same
    // afterwards.
    const size_t Antes = Recebidas().size();
    C->Emite("1", Caso.Modo, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    std::string Erros;
    // Gathers code and text of every error, so that a wrong count shows what was reported.
    for (size_t I = 0; I < R.Erros.Count(); ++I)
      Erros += R.Erros.PegaItem(I).Codigo + " " + R.Erros.PegaItem(I).Descricao + "; ";
    // Fatal, because the next lines read error 0.
    ASSERT_EQ(R.Erros.Count(), 1u) << Erros;
    EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X001");
    EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Serviço não implementado pelo Provedor.");
    EXPECT_FALSE(R.Sucesso);
    EXPECT_EQ(Recebidas().size(), Antes);
  }
}

}  // namespace

}  // namespace NFSe
