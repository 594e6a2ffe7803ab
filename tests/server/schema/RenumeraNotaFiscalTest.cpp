// The renumbering of a range of outgoing invoices by the database: the
// shift up or down of the invoice or RPS numbers, all or nothing, and the
// ranges it refuses.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Series 50 (model 1) of company 1 with invoices 5, 6, 7 and 10 (RPS 105,
// 106, 107 and 110), one of company 2 numbered 8 in it; NF-e series 51 with
// invoice 1 not sent and invoice 2 authorised.
void NotasParaRenumerar(TBancoTeste& B) {
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, FK_MODELODOCUMENTOFISCAL)"
           " values (50, 1, 1, 'PAPEL', 1)",
           "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, FK_MODELODOCUMENTOFISCAL)"
           " values (51, 1, 2, 'NFE', 26)",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, CODIGORPS, STATUSNOTA)"
           " values (1, 1, 50, 5, 105, 'N')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, CODIGORPS, STATUSNOTA)"
           " values (2, 1, 50, 6, 106, 'C')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, CODIGORPS, STATUSNOTA)"
           " values (3, 1, 50, 7, 107, 'T')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, CODIGORPS, STATUSNOTA)"
           " values (4, 1, 50, 10, 110, 'N')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, STATUSNOTA)"
           " values (5, 2, 50, 8, 'N')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, STATUSNOTA)"
           " values (6, 1, 51, 1, 'N')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, STATUSNOTA, CHAVENFE)"
           " values (7, 1, 51, 2, 'T', '35261211222333000181550020000000021000000027')"});
}

// Number and RPS of each invoice in key order.
std::string NumerosRenumerados(TBancoTeste& B) {
  std::string R;
  for (const auto& L : Linhas(B.Banco, "select CODIGONOTA, coalesce(CODIGORPS, 0) from NOTAFISCALSAIDA order by PK"))
    R += (R.empty() ? "" : " ") + L.at(0) + "/" + L.at(1);
  return R;
}

}  // namespace

TEST(RenumeraNotaFiscal, DeslocaAFaixaOuRecusaSemMudarNada) {
  const char* const Antes = "5/105 6/106 7/107 10/110 8/0 1/0 2/0";
  const struct {
    const char* Caso;
    int Serie, Inicial, Final, Fator;
    const char *Acrescimo, *Rps;
    const char* Resultado;  // IRESULT, or the refusal's text
    const char* Numeros;
  } Casos[] = {
      {"acréscimo", 50, 5, 7, 2, "S", "N", "3", "7/105 8/106 9/107 10/110 8/0 1/0 2/0"},
      {"redução", 50, 5, 7, 4, "N", "N", "3", "1/105 2/106 3/107 10/110 8/0 1/0 2/0"},
      {"cai sobre nota fora da faixa", 50, 5, 7, 3, "S", "N", "A série já tem a nota 10 fora da faixa.", Antes},
      {"menor que 1", 50, 5, 7, 5, "N", "N", "A renumeração levaria a nota 5 a um número menor que 1.", Antes},
      {"faixa com NF-e transmitida", 51, 1, 2, 10, "S", "N",
       "A faixa tem NF-e já transmitida; sua numeração não pode ser alterada.", Antes},
      {"NF-e não transmitida", 51, 1, 1, 10, "S", "N", "1", "5/105 6/106 7/107 10/110 8/0 11/0 2/0"},
      {"RPS", 50, 106, 110, 5, "S", "N", "0", Antes},
      {"modo RPS", 50, 106, 110, 5, "S", "R", "3", "5/105 6/111 7/112 10/115 8/0 1/0 2/0"},
      {"RPS sobre RPS fora da faixa", 50, 106, 107, 4, "S", "R", "A série já tem a nota 110 fora da faixa.", Antes},
      {"fator zero", 50, 5, 7, 0, "S", "N", "0", Antes},
      {"inicial acima da final", 50, 7, 5, 1, "S", "N", "0", Antes},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    TBancoTeste B(CopiaBancoModelo());
    NotasParaRenumerar(B);
    std::string Resultado;
    try {
      Resultado = Linhas(B.Banco, "select IRESULT from PROC_RENUMERANOTAFISCAL(:E, :I, :F, :S, :X, :A, :R)",
                         {I(1), I(C.Inicial), I(C.Final), I(C.Serie), I(C.Fator), T(C.Acrescimo), T(C.Rps)})
                      .at(0)
                      .at(0);
    } catch (const EKvErroBanco& E) {
      Resultado = E.what();
      if (B.Transacao.InTransaction()) B.Transacao.Rollback();
    }
    if (std::string(C.Resultado).find(' ') == std::string::npos) EXPECT_EQ(Resultado, C.Resultado);
    else EXPECT_NE(Resultado.find(C.Resultado), std::string::npos) << Resultado;
    EXPECT_EQ(NumerosRenumerados(B), C.Numeros);
  }
}
