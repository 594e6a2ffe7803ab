#pragma once
// A text layout that prints "DOC" and a document's number, for the print
// dialogs' tests over the real form-printing module, and the numbers read
// back from a job it printed.
#include <regex>
#include <string>
#include <vector>

// The statements of layout Pk ("LAYOUT " + Pk) of the purpose Finalidade:
// one area of one line, "DOC" at column 1 and the catalogue field
// NomeInterno (such as "N.CODIGONOTA") at column 5.
inline std::vector<std::string> LayoutNumeroTeste(int Pk, int Finalidade, const std::string& NomeInterno,
                                                  const char* Grafico = "N") {
  const std::string P = std::to_string(Pk), F = std::to_string(Finalidade);
  const auto Campo = [&P](int Chave, const std::string& Catalogo, const std::string& Texto, int Coluna) {
    return "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS,"
           " TEXTOFIXO, LINHA, COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE, INTEIROS,"
           " DECIMAIS, SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO) values (" +
           std::to_string(Chave) + ", " + P + ", " + Catalogo + ", " + Texto + ", 1, " + std::to_string(Coluna) +
           ", 0, 'N', 'N', 'N', 'N', 'N', 6, 0, 'N', 1, 1, 1)";
  };
  return {"insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, CODIGO, DESCRICAO,"
          " TAMANHOFORMULARIO, LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO,"
          " NUMERODEVIAS) values (" + P + ", 1, " + F + ", " + P + ", 'LAYOUT " + P + "', 66, 6, 'N', 'N', 'N', '" +
              Grafico + "', 'S', 1)",
          "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
          " QUANTIDADELINHAS) values (" + P + ", " + P + ", 1, 0, 0, 1)",
          Campo(Pk * 10 + 1, "null", "'DOC'", 1),
          Campo(Pk * 10 + 2,
                "(select D.PK from CAMPOSFORMULARIODISPONIVEIS D join TABELASDISPONIVEIS T on"
                " T.PK = D.FK_TABELASDISPONIVEIS where T.FK_FINALIDADEFORMULARIO = " + F +
                    " and D.NOMEINTERNO = '" + NomeInterno + "')",
                "null", 5)};
}

// The numbers printed after "DOC" in the job's text, in order, separated by blanks.
inline std::string NumerosImpressosTeste(const std::string& Trabalho) {
  const std::regex Doc(R"(DOC +(\d+))");
  std::string R;
  for (std::sregex_iterator I(Trabalho.begin(), Trabalho.end(), Doc), Fim; I != Fim; ++I)
    R += (R.empty() ? "" : " ") + (*I)[1].str();
  return R;
}
