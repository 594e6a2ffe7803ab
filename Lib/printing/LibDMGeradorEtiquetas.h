#pragma once
// The label generator: a layout of a label type says where each value of a
// record goes on a label. The caller selects a layout, adds the labels of
// each record (its key, a quantity, values of its own) and prints them: on
// the text page, on the graphic label sheet, or as Eltron or Datamax
// commands, by the layout's printer standard.
#include <string>
#include <vector>

#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/KvRelatorio.h"
#include "platform/data/Valor.h"

// A value of the caller's for the label column Nome (any case).
struct TCampoCalculado {
  std::string Nome;
  TValor Valor;
};

class TDMGeradorEtiquetas {
public:
  TDMGeradorEtiquetas();
  ~TDMGeradorEtiquetas();
  TDMGeradorEtiquetas(const TDMGeradorEtiquetas&) = delete;
  TDMGeradorEtiquetas& operator=(const TDMGeradorEtiquetas&) = delete;

  TKvClientDataSet cdsConfigEtiquetas, cdsCamposEtiqueta, cdsImagensEtiqueta, cdsTodosCamposEtiqueta,
      cdsLeDadosEtiqueta, cdsEtiquetasImprimir, cdsBuffer, cdsBufferGrafica;
  TKvRelatorio RelGerador;
  TKvInterpretador KvInterpretador;

  int PkConfiguracao = 0;
  std::string CamposOrdenacao;  // ";" between names
  // "name=value" lines for the label type's select, the values written as
  // the report generator's parameter lines; bound, never pasted.
  std::vector<std::string> ParametrosSql;
  int EtiquetasSaltar = 0;
  int UltimoPkLido = 0;

  void SelecionaConfiguracao(int Pk);
  // Always false. A quantity below 1 adds nothing.
  bool AdicionaEtiqueta(int Pk, int Quantidade, const std::vector<TCampoCalculado>& Calculados = {});
  bool ImprimeEtiquetas(bool LimpaAoFinal);
  void LimpaBuffers();

private:
  void LeDadosEtiqueta(int Pk);
  // The names the layout uses, whose columns the server keeps.
  std::vector<std::string> CamposUsados();
  void RelGeradorAfterReset();
  void RelGeradorRotinaImpressao();
  void ConfereLayout();
  void ImprimeTexto();
  void ImprimeGrafica();
  void ImprimeTermica();
  std::string ValorTexto();
  std::string ValorGrafica();
  std::string FormataCampoEtiqueta(const std::string& Campo);
  std::string FormataExpressaoEtiqueta(const std::string& Expressao);
  std::string Resolve(const std::string& Nome) const;
  void GuardaRelatorio();
  void DevolveRelatorio();

  std::vector<std::string> FParametrosLidos;
  // The report settings a thermal selection changed, to give back.
  struct TAjustesRelatorio {
    bool CabecalhoPadrao, RodapePadrao, PermiteIntervalo, PermiteCopias, PermiteCompactar, Compacta,
        ForcaEjectFimRelatorio, SomenteEmail, ImpressaoObrigatoria, ImprimeApenasSelecao, ReiniciaImpressora;
    std::uint16_t LinhaInicialCabecalho, LinhaRodape, Copias;
  };
  bool FAjustesGuardados = false;
  TAjustesRelatorio FAjustes{};
  bool FSemConfiguracaoTermica = false;
};

// The one generator of the program, made on first use.
TDMGeradorEtiquetas& ObtemGeradorEtiquetas();
