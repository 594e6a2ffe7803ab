#pragma once
// A rate typed on "Alíquotas IBS/CBS/IS por Ano" as a user does: a new row,
// its year and rate typed (the CBS is the screen's default tax) and saved;
// and the statement that registers a rate of a year, for the tests of
// documents issued today.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "forms/comum/TelaGenerica.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

inline void DigitaAliquotaCBS(const std::string& Ano, const std::string& Aliquota) {
  using Driver = TDriverSemJanela;
  const DefinicaoTela& D = TelaDaClasse("TCadAliquotasReforma");
  std::unique_ptr<TTelaGenerica> Tela(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  const auto Clica = [&Tela](const char* Nome) {
    auto* C = Driver::Procura<TControl>(*Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    Driver::Clica(*C);
  };
  const auto Digita = [&Tela](const char* Campo, const std::string& Texto) {
    TWinControl* Edit = Tela->ControleDoCampo(Campo);
    ASSERT_NE(Edit, nullptr) << Campo;
    Driver::Clica(*Edit);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_RETURN);
  };
  Clica("BtnInclue");
  Digita("Ano", Ano);
  Digita("Aliquota", Aliquota);
  Clica("BtnGrava");
}

// The insert of the tax's rate (CBS, IBSUF, IBSMUN) for the year.
inline std::string InsereAliquotaReforma(const std::string& Ano, const char* Tributo, const char* Aliquota) {
  return "insert into ALIQUOTAREFORMA (PK, ANO, TRIBUTO, ALIQUOTA) values (next value for G_ALIQUOTAREFORMA, " + Ano +
         ", '" + Tributo + "', " + Aliquota + ")";
}
