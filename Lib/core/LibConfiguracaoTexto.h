#pragma once
// The configuration transfer text: the records of a form's client datasets
// (a master and its details) written as plain text, so that another
// installation reads them back as new records. Blocks of a header
// CR LF "@@@" dataset "-" generator "." master "." link field "@@@", then
// records: CR LF, one "name=value" CR LF per field, "$$$".
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class TClientDataSet;
class TKvClientDataSet;

struct EConfiguracaoTexto : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The current record as a record block, appended to Texto. Calculated,
// lookup and nested dataset fields are not written; the fields listed in
// Vazios are written empty. A value that holds a line break, "$$$" or "@@@"
// could not be read back: EConfiguracaoTexto names its field and nothing
// of the record is written.
void ExportaRegistroTexto(TClientDataSet& DataSet, const std::vector<std::string>& Vazios, std::string& Texto);

// A header and the current record, or every record from the first, appended
// to Texto. The dataset's position is kept and its controls are disabled
// meanwhile. The names are the components' names on the form.
void ExportaDataSetTexto(TClientDataSet& DataSet, const std::string& NomeDataSet,
                         const std::vector<std::string>& Vazios, const std::string& Generator, bool SoAtual,
                         const std::string& NomeMestre, const std::string& CampoLigacao, std::string& Texto);

// A form's component by name: the client dataset, nullptr for a component
// of another kind, none when the form has no component of that name.
using TComponenteDoForm = std::function<std::optional<TKvClientDataSet*>(const std::string& Nome)>;

// Reads a whole transfer text into the form's datasets and applies the
// first dataset read in one transaction (its nested details with it).
// Raises EConfiguracaoTexto for a dataset the form lacks; the records
// inserted until then stay unapplied.
void ImportaConfiguracaoTexto(const std::string& Texto, const TComponenteDoForm& Form);

// One block's records, and one record: a new record whose key comes from
// the generator (when given) and whose link field takes the master's key.
void ImportaRegistrosTexto(const std::string& Bloco, TClientDataSet& DataSet, const std::string& Generator,
                           const std::string& CampoLigacao, int ChaveMestre);
void ImportaRegistroTexto(const std::string& Registro, TClientDataSet& DataSet, const std::string& Generator,
                          const std::string& CampoLigacao, int ChaveMestre);
