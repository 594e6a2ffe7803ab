#pragma once
// A graphic layout of outgoing invoices for the print tests over the real
// form-printing module, and a PDF page read back as its lines.
#include <sstream>
#include <string>
#include <vector>

#include "Ferramentas.h"

// The statements of graphic layout Pk of company Empresa, for series Serie:
// "NOTA" and the invoice's number, its goods and invoice totals, and per item
// its code, description, quantity and total (areas Pk×10+1 and +2, fields
// from Pk×10+1 on).
inline std::vector<std::string> LayoutGraficoNotaTeste(int Pk, int Empresa, int Serie) {
  const std::string P = std::to_string(Pk), Cabecalho = std::to_string(Pk * 10 + 1),
                    Itens = std::to_string(Pk * 10 + 2);
  std::vector<std::string> R{
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO,"
      " TAMANHOFORMULARIO, LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO,"
      " NUMERODEVIAS, MARGEMSUPERIOR, MARGEMESQUERDA) values (" + P + ", " + P + ", 'NOTA GRAFICA', " +
          std::to_string(Empresa) + ", 4, 66, 6, 'N', 'N', 'N', 'S', 'S', 1, 0, 0)",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
      " QUANTIDADELINHAS) values (" + Cabecalho + ", " + P + ", 1, 0, 0, 1)",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, QUANTIDADELINHAS,"
      " ALTURABANDA, DISTANCIAENTRELINHAS) values (" + Itens + ", " + P + ", 2, 60, 40, 5, 4)",
      "update SERIENOTA set FK_CONFIGURACAOFORMULARIOS = " + P + " where PK = " + std::to_string(Serie),
  };
  int Campo = Pk * 10;
  const auto Poe = [&](const std::string& Area, const std::string& Catalogo, const std::string& Texto, int Linha,
                       int Coluna, const std::string& Formato = "INTEIROS = 6, DECIMAIS = 0") {
    const std::string Fonte =
        Catalogo.empty() ? "null"
                         : "(select D.PK from CAMPOSFORMULARIODISPONIVEIS D join TABELASDISPONIVEIS T on"
                           " T.PK = D.FK_TABELASDISPONIVEIS where T.FK_FINALIDADEFORMULARIO = 4 and D.NOMEINTERNO = '" +
                               Catalogo + "')";
    const std::string Chave = std::to_string(++Campo);
    R.push_back("insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS,"
                " TEXTOFIXO, LINHA, COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE,"
                " SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO, NOMEFONTE,"
                " TAMANHOFONTE, COMPRIMENTO, ALINHAMENTO) values (" + Chave + ", " + Area + ", " + Fonte + ", " +
                (Texto.empty() ? "null" : "'" + Texto + "'") + ", " + std::to_string(Linha) + ", " +
                std::to_string(Coluna) + ", 0, 'N', 'N', 'N', 'N', 'N', 'N', 1, 1, 1, 'Arial', 10, 30, 'E')");
    R.push_back("update CAMPOSFORMULARIOSELECIONADOS set " + Formato + " where PK = " + Chave);
  };
  const std::string Valor = "INTEIROS = 6, DECIMAIS = 2";
  Poe(Cabecalho, "", "NOTA", 20, 20);
  Poe(Cabecalho, "N.CODIGONOTA", "", 20, 60);
  Poe(Cabecalho, "", "MERCADORIAS", 30, 20);
  Poe(Cabecalho, "N.TOTALMERCADORIAS", "", 30, 60, Valor);
  Poe(Cabecalho, "", "TOTAL", 40, 20);
  Poe(Cabecalho, "N.TOTALNOTASAIDA", "", 40, 60, Valor);
  Poe(Itens, "I.CODIGOPRODUTO", "", 0, 20);
  Poe(Itens, "I.DESCRICAOPRODUTO", "", 0, 45);
  Poe(Itens, "I.QUANTIDADEITEM", "", 0, 90, "INTEIROS = 4, DECIMAIS = 2");
  Poe(Itens, "I.VALORTOTAL", "", 0, 120, Valor);
  return R;
}

// The page's lines as pdftotext lays them out, blanks collapsed, empty ones left out.
inline std::vector<std::string> LinhasPaginaPdf(const std::string& Pdf, int Pagina) {
  std::string Texto;
  if (Executa({"pdftotext", "-layout", "-f", std::to_string(Pagina), "-l", std::to_string(Pagina), Pdf, "-"}, &Texto) !=
      0)
    return {"pdftotext falhou"};
  std::vector<std::string> Linhas;
  std::istringstream Entrada(Texto);
  for (std::string Linha; std::getline(Entrada, Linha);) {
    std::istringstream Palavras(Linha);
    std::string Junta;
    for (std::string P; Palavras >> P;) Junta += (Junta.empty() ? "" : " ") + P;
    if (!Junta.empty()) Linhas.push_back(Junta);
  }
  return Linhas;
}
