/*
 * Holds the calculations behind label printing: number formatting, the list of fields to fetch,
 * the placing of labels on text pages and the measures of a graphic sheet. The functions keep no
 * state between calls; the one value carried over is the count of labels to skip, which belongs to
 * the caller and is changed through a reference. Text pages are built from the starting lines
 * worked out by LinhasIniciaisEtiquetas, with each field's text asked for through a callback.
 */
#include "Lib/printing/FuncoesEtiquetas.h"

#include <algorithm>
#include <stdexcept>

#include "Lib/controls/KvInterpretador.h"
#include "Lib/printing/TextoImpressora.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/funcoes/LibFuncoesSql.h"

// Positions count from 1 and both ends are included: "ABCDEF" with 2 and 4 gives "BCD". A zero in
// either one means no cut.
std::string CortaPosicoesEtiqueta(const std::string& Texto, int Inicial, int Final) {
  if (Inicial == 0 || Final == 0) return Texto;
  if (Final < Inicial) return std::string();
  return Utf8::Copia(Texto, static_cast<size_t>(Inicial - 1), static_cast<size_t>(Final - Inicial + 1));
}

std::string FormataNumeroEtiqueta(long double Valor, const TFormatoCampoEtiqueta& F) {
  // The width includes the decimal separator: 5 integer digits and 2 decimals give 5 + 2 + 1 = 8.
  // Zero integer digits stand for 16.
  const int Largura = (F.Inteiros == 0 ? 16 : F.Inteiros) + F.Decimais + (F.Decimais > 0 ? 1 : 0);
  std::string Texto;
  if (F.SeparadorMilhar)
    Texto = StrPicture(Largura, F.Decimais, Valor);
  else if (F.ZerosAEsquerda)
    Texto = StrZero(Largura, F.Decimais, Valor);
  else
    Texto = Str(Largura, F.Decimais, true, Valor);
  return CortaPosicoesEtiqueta(Texto, F.PosicaoInicial, F.PosicaoFinal);
}

std::vector<std::string> ListaCamposUsados(const std::string& CamposOrdenacao,
                                           const std::vector<std::pair<std::string, std::string>>& Campos) {
  std::vector<std::string> Lista{CamposOrdenacao};
  const TKvInterpretador Interpretador;
  // A filled field name wins over the expression, whose identifiers are collected only when the
  // name is blank.
  for (const auto& [Campo, Expressao] : Campos) {
    if (!Utf8::Apara(Campo).empty())
      Lista.push_back(Campo);
    else
      Interpretador.ListaIdentificadores(Expressao, Lista);
  }
  size_t Inicio = 0;
  while (Inicio <= CamposOrdenacao.size()) {
    const size_t Fim = std::min(CamposOrdenacao.find(';', Inicio), CamposOrdenacao.size());
    Lista.push_back(CamposOrdenacao.substr(Inicio, Fim - Inicio));
    Inicio = Fim + 1;
  }
  // Upper case and trimming come before the sort, so that "nome" and " NOME" become equal
  // neighbours, the only duplicates unique removes.
  for (std::string& Nome : Lista) Nome = Utf8::Maiusculas(Utf8::Apara(Nome));
  std::sort(Lista.begin(), Lista.end());
  Lista.erase(std::unique(Lista.begin(), Lista.end()), Lista.end());
  Lista.erase(std::remove(Lista.begin(), Lista.end(), std::string()), Lista.end());
  return Lista;
}

std::vector<int> LinhasIniciaisEtiquetas(int LinhasPorPagina, int MargemSuperior, int MargemInferior, int Altura) {
  std::vector<int> Linhas;
  if (Altura < 1) return Linhas;
  for (int L = MargemSuperior + 1; LinhasPorPagina - MargemInferior >= L + Altura - 1; L += Altura) Linhas.push_back(L);
  return Linhas;
}

std::vector<std::vector<TEntradaTexto>> PaginasEtiquetasTexto(
    const TPaginaEtiquetasTexto& P, const std::vector<std::pair<int, int>>& Posicoes, int& EtiquetasSaltar, int Total,
    const std::function<std::string(int Etiqueta, int Campo)>& Valor) {
  std::vector<std::vector<TEntradaTexto>> Paginas;
  const std::vector<int> Linhas = LinhasIniciaisEtiquetas(P.LinhasPorPagina, P.MargemSuperior, P.MargemInferior, P.Altura);
  // Without a starting line or a column the loop below would never advance Proxima and would not
  // end.
  if (Linhas.empty() || P.Colunas < 1) return Paginas;
  int Proxima = 0;
  while (Proxima < Total) {
    std::vector<TEntradaTexto> Entradas;
    for (const int L : Linhas) {
      for (int C = 1; C <= P.Colunas && Proxima < Total; ++C) {
        // A skipped position takes its place on the page but uses up no label. With 2 columns, 1
        // to skip and 2 labels, the first row holds a blank and label 0, the second label 1. The
        // caller's counter drops at each position, also below zero.
        const bool Branca = EtiquetasSaltar > 0;
        --EtiquetasSaltar;
        for (size_t F = 0; F < Posicoes.size(); ++F)
          Entradas.push_back({L + Posicoes[F].first - 1, (C - 1) * P.Largura + Posicoes[F].second,
                              Branca ? std::string() : TextoParaImpressora(Valor(Proxima, static_cast<int>(F)))});
        // An empty entry on the label's last line makes the page cover the full height even when
        // the fields end higher.
        Entradas.push_back({L + P.Altura - 1, 0, std::string()});
        if (!Branca) ++Proxima;
      }
      if (Proxima >= Total) break;
    }
    // Entries were added label by label, so those of neighbouring columns must be merged into
    // order by line and then by column.
    std::stable_sort(Entradas.begin(), Entradas.end(), [](const TEntradaTexto& A, const TEntradaTexto& B) {
      return A.Linha != B.Linha ? A.Linha < B.Linha : A.Coluna < B.Coluna;
    });
    Paginas.push_back(std::move(Entradas));
  }
  return Paginas;
}

TFolhaEtiquetasGrafica FolhaEtiquetasGrafica(double Altura, double Largura, int Colunas, double MargemSuperior,
                                             double MargemEsquerda, bool PapelCarta, bool DriverEtiquetas,
                                             bool ComArquivoSaida) {
  TFolhaEtiquetasGrafica F;
  F.Rolo = DriverEtiquetas && !ComArquivoSaida;
  if (F.Rolo) {
    F.AlturaPagina = Altura;
    F.LarguraPagina = 105;
  } else if (DriverEtiquetas) {
    F.AlturaPagina = 297;
    F.LarguraPagina = 105;
  } else if (PapelCarta) {
    F.AlturaPagina = 279.4;
    F.LarguraPagina = 215.9;
  } else {
    F.AlturaPagina = 297;
    F.LarguraPagina = 210;
  }
  F.AlturaImpressao = F.AlturaPagina - 2 * MargemSuperior;
  F.LarguraImpressao = F.LarguraPagina - 2 * MargemEsquerda;
  // On a roll the band is one label wide. On a sheet the spare width is shared between columns:
  // 200 printable, 3 columns of 60, gives (200 - 180) / 2 = 10. Requiring 2 columns also avoids
  // dividing by zero.
  if (F.Rolo)
    F.LarguraBanda = Largura;
  else if (Colunas >= 2 && Largura * Colunas < F.LarguraImpressao)
    F.EspacoColunas = (F.LarguraImpressao - Largura * Colunas) / (Colunas - 1);
  return F;
}
