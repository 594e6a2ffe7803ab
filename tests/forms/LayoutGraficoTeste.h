#pragma once
// Graphic form layouts for the print tests over the real form-printing
// module.
#include <string>
#include <vector>

#include "tests/forms/PaginaPdfTeste.h"

// One field of a test layout: area 1 is the document's, area 2 its items'
// loop; a catalogue field (its NOMEINTERNO, such as "P.CODIGO") or a fixed
// text, at its line and column (tenths of a millimetre), in its number
// format and width.
struct TCampoGraficoTeste {
  int Area;
  std::string Catalogo, Texto;
  int Linha, Coluna;
  std::string Formato = "INTEIROS = 6, DECIMAIS = 0";
  int Comprimento = 30;
};

// The statements of graphic layout Pk ("Descricao") of company Empresa for
// the purpose Finalidade: the document's area Pk×10+1 and, when a field is
// placed in it, the items' loop Pk×10+2 from line 60 (five lines a band,
// four apart); the fields keyed from Pk×10+1 on, in Arial 10, left aligned.
inline std::vector<std::string> LayoutGraficoTeste(int Pk, int Empresa, int Finalidade, const std::string& Descricao,
                                                   const std::vector<TCampoGraficoTeste>& Campos) {
  const std::string P = std::to_string(Pk), F = std::to_string(Finalidade);
  const std::string Areas[] = {std::to_string(Pk * 10 + 1), std::to_string(Pk * 10 + 2)};
  std::vector<std::string> R{
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO,"
      " TAMANHOFORMULARIO, LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO,"
      " NUMERODEVIAS, MARGEMSUPERIOR, MARGEMESQUERDA) values (" +
          P + ", " + P + ", '" + Descricao + "', " + std::to_string(Empresa) + ", " + F +
          ", 66, 6, 'N', 'N', 'N', 'S', 'S', 1, 0, 0)",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
      " QUANTIDADELINHAS) values (" +
          Areas[0] + ", " + P + ", 1, 0, 0, 1)",
  };
  for (const TCampoGraficoTeste& C : Campos)
    if (C.Area == 2) {
      R.push_back(
          "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL,"
          " QUANTIDADELINHAS, ALTURABANDA, DISTANCIAENTRELINHAS) values (" +
          Areas[1] + ", " + P + ", 2, 60, 40, 5, 4)");
      break;
    }
  int Chave = Pk * 10;
  for (const TCampoGraficoTeste& C : Campos) {
    const std::string Fonte = C.Catalogo.empty()
                                  ? "null"
                                  : "(select D.PK from CAMPOSFORMULARIODISPONIVEIS D join TABELASDISPONIVEIS T on"
                                    " T.PK = D.FK_TABELASDISPONIVEIS where T.FK_FINALIDADEFORMULARIO = " +
                                        F + " and D.NOMEINTERNO = '" + C.Catalogo + "')";
    const std::string K = std::to_string(++Chave);
    R.push_back(
        "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS,"
        " TEXTOFIXO, LINHA, COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE,"
        " SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO, NOMEFONTE,"
        " TAMANHOFONTE, COMPRIMENTO, ALINHAMENTO) values (" +
        K + ", " + Areas[C.Area == 2] + ", " + Fonte + ", " + (C.Texto.empty() ? "null" : "'" + C.Texto + "'") + ", " +
        std::to_string(C.Linha) + ", " + std::to_string(C.Coluna) +
        ", 0, 'N', 'N', 'N', 'N', 'N', 'N', 1, 1, 1, 'Arial', 10, " + std::to_string(C.Comprimento) + ", 'E')");
    R.push_back("update CAMPOSFORMULARIOSELECIONADOS set " + C.Formato + " where PK = " + K);
  }
  return R;
}
