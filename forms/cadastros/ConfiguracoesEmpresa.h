#pragma once
// The company settings, one row per setting: where it is kept, its type,
// where the configuration form shows it and the values it takes. The
// configuration form builds its pages from this table; the store settings
// row and the configuration tables are checked against it.
#include <vector>

enum class TTipoConfiguracao { Texto, Numerico, Smallint, Inteiro, Chave, Data, Hora };

enum class TOrigemConfiguracao {
  Formulario,  // a column edited on the form
  Calculado,   // a field of the form's own (the mail password, edited clear)
  Derivado,    // read-only, from the row another setting names
  Carregado,   // a column the module reads and writes but the form does not show
  ForaDoModulo,  // a column the configuration module does not read
};

struct TOpcaoConfiguracao {
  const char* Codigo;   // what the column stores
  const char* Legenda;  // what the form shows
};

struct TConfiguracaoEmpresa {
  const char* Tabela;
  const char* Coluna;
  TTipoConfiguracao Tipo;
  int Tamanho = 0;  // text: its width (0: none given, 20); numeric: precision
  int Escala = 0;
  const char* Pagina = "";  // the tab path, " / " between levels
  const char* Legenda = "";
  bool SimNao = false;  // "S" or "N"; anything else reads "N"
  std::vector<TOpcaoConfiguracao> Opcoes;
  bool CodigoAntesDoTraco = false;  // the list shows "<code> - <caption>" and stores the code
  const char* Mascara = "";
  bool NaoNegativo = false;
  int MaximoDigitado = 0;  // characters the form accepts, below the width
  const char* TabelaChave = "";  // a key: the table it names
  const char* FiltroChave = "";  // which of its rows the lookup lists
  bool NaLinha = false;  // readable by name from the store settings row
  TOrigemConfiguracao Origem = TOrigemConfiguracao::Formulario;
  bool Credencial = false;  // kept encrypted by the server (500 wide)
};

// The longest clear credential the form accepts, in bytes of UTF-8: its
// encrypted form, 5 + 4 * ceil((28 + n) / 3) characters, fits the 500-wide
// credential columns.
inline constexpr int TamanhoMaximoCredencial = 341;

// A text setting given without width is this wide.
inline constexpr int TamanhoTextoPadrao = 20;

const std::vector<TConfiguracaoEmpresa>& ConfiguracoesEmpresa();

// The per-company configuration tables, then the common one.
const std::vector<const char*>& TabelasConfiguracao();
