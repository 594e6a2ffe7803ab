#pragma once
// The configurable report generator: a layout of a report type (one select)
// says which of its columns print where, in which order, with which breaks
// and totals. ImprimeLayoutCustomizado reads the layout, rewrites the
// select to read only the columns the layout uses, reads the rows through
// the generic provider and prints them through a TKvRelatorio.
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/KvRelatorio.h"

class TParams;

// Each line of Parametros is "name=value", the value written as SQL text:
// an integer, a decimal with "." as separator, or a text between single
// quotes (a date "dd.mm.yyyy" or "dd.mm.yy" when the name begins with "d"),
// or a list of integers joined by ","; an empty value is bound as a null. The values are bound as parameters of
// the select, never pasted into it.
void ImprimeLayoutCustomizado(TComponent* Owner, int PkLayout, const std::string& Titulo,
                              const std::vector<std::string>& Parametros, bool SemCabecalhoRodapePadrao = false,
                              bool Exportacao = false);

// Every ":name" of the select as a parameter of Params, typed by the form of
// its line's value; a list of integers joined by "," ("PksParcelas=812,815")
// as one integer parameter per item (":PksParcelas_1, :PksParcelas_2" in
// its place); an empty value ("iCodigo=") as a null. A name without a line and a colon without a name keep the
// messages of SubstituiParametrosSql; another value form is refused.
// Answers the select to run.
std::string LigaParametrosRelatorio(const std::string& Sql, const std::vector<std::string>& Parametros,
                                    TParams& Params);

class TDMGeradorRelatorios {
public:
  explicit TDMGeradorRelatorios(TComponent* Owner);
  ~TDMGeradorRelatorios();
  TDMGeradorRelatorios(const TDMGeradorRelatorios&) = delete;
  TDMGeradorRelatorios& operator=(const TDMGeradorRelatorios&) = delete;

  TKvClientDataSet cdsLayOutCustomizado, cdsAreasRelatorio, cdsCamposAreaRelatorio, cdsOrdemRelatorio,
      cdsTodosAcumuladoresRelatorio, cdsTodosCamposRelatorio, cdsRelatorio;
  TKvRelatorio RelGerador;

  int PkLayout = 0;
  const std::vector<std::string>* Parametros = nullptr;

  void Imprime();

  // A formula name: a result column, an accumulator by name, else 0.
  std::string ResolveIdentificador(const std::string& Nome);

private:
  struct TItem {
    std::string NomeCampo, TextoFixo, Calculado;
    int Linha = 1, Coluna = 1, PosicaoInicial = 0, PosicaoFinal = 0, Inteiros = 0, Decimais = 0;
    bool SeparadorMilhar = false, ZerosAEsquerda = false, Ano4Digitos = false;
  };
  struct TArea {
    int Pk = 0, Codigo = 0, Tipo = 0, OrdemQuebra = 0, AlturaLinha = 0;
    bool InibeSeCamposVazios = false, IniciaAreaEmNovaLinha = false;
    std::vector<TItem> Itens;  // by line and column
  };
  struct TOrdem {
    int Pk = 0, Ordem = 0;
    std::string NomeCampo, Calculado;
    bool Quebra = false, Descendente = false;
  };
  struct TAcumulador {
    int Pk = 0, Area = 0, Tipo = 0, AreaAReinicializar = 0;
    std::string Nome, Expressao;
    double ValorAcumulado = 0, Contagem = 0;
  };
  struct TCampoCalculado {
    std::string Nome, Formula;
    TField* Campo = nullptr;
  };

  void RelGeradorBeforeReset(bool& lInterrompe);
  void RelGeradorAfterReset();
  void RelGeradorRotinaImpressao();
  void RelGeradorCabecalhoUsuario();
  void RelGeradorRodapeUsuario();
  void cdsRelatorioCalcFields(TClientDataSet& DataSet);

  void LeLayout();
  // The names the layout uses: its items' columns and formulas' names, its
  // sort columns and its accumulators' names; the server keeps these columns.
  std::vector<std::string> ListaCamposReferenciados();
  void MontaIndiceRelatorio();
  void MontaQuebras();
  void ProcessaQuebra(size_t Nivel);
  std::string ValorChaveQuebra(size_t Nivel);
  const TArea* ProcuraArea(int Tipo, int OrdemQuebra = 0) const;
  bool ImprimeArea(const TArea& Area);
  void PosicionaArea(const TArea& Area);
  void ImprimeCamposArea(const TArea& Area);
  void ImprimeCampo(const TItem& Item, int Linha);
  std::string FormataNumero(const TItem& Item, long double Valor) const;
  bool AreaVazia(const TArea& Area);
  std::string Avalia(const std::string& Formula);

  TComponent* FOwner;
  TKvInterpretador FInterpretador;
  std::vector<TArea> FAreas;  // by kind and code
  std::vector<TOrdem> FOrdens;  // by Ordem
  std::vector<TAcumulador> FAcumuladores;
  std::vector<TCampoCalculado> FCamposCalculados;
  std::vector<std::string> FChavesQuebra;
  std::vector<int> FOrdensQuebra;
  std::string FIndice;
  int FUltimaArea = 0, FUltimoTipo = 0;
  int FLinhaBase = 0;
  int FAlturaRodape = 0;
  bool FNoRodape = false;
};
