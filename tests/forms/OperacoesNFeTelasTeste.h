#pragma once
// The NF-e operation forms' fixture: the invoice of the NF-e tests (number
// 100 of series 1, not sent) and more invoices of that series, the forms
// built on the real database and typed through their boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

// An invoice of series 1 after invoice 100: key, issue date and status.
struct TNotaOperacaoNFe {
  int Pk;
  const char* Data;
  const char* Status;
};

class TOperacoesNFeTelasTeste : public ::testing::Test {
protected:
  // Invoice Pk numbered 99 + Pk.
  void CriaNotas(const std::vector<TNotaOperacaoNFe>& Notas) {
    Sessao.Executa(Cadastros);
    Sessao.Executa(NotaBase);
    std::vector<std::string> Comandos{"update NOTAFISCALSAIDA set STATUSNOTA = 'N' where PK = 1"};
    for (const TNotaOperacaoNFe& N : Notas)
      Comandos.push_back("insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, FK_ENTIDADES,"
                         " DATAEMISSAO, ENTRADASAIDA, NOMECLIENTE, STATUSNOTA) values (" + std::to_string(N.Pk) +
                         ", 1, 1, " + std::to_string(99 + N.Pk) + ", 10, date '" + N.Data + "', 'S', 'FULANO', '" +
                         N.Status + "')");
    Sessao.Executa(Comandos);
  }
  std::unique_ptr<TTelaGenerica> Abre(const char* Classe) {
    std::unique_ptr<TTelaGenerica> Tela(new TTelaGenerica(nullptr, TelaDaClasse(Classe)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Show();
    return Tela;
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};
