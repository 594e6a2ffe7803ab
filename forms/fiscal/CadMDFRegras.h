#pragma once
// The manifest registration's rules: the new manifest's values, the
// documents' keys and counts, the states' changes, the values copied from a
// chosen vehicle or employee, the save checks and the guards of a
// transmitted manifest, and the MDF-e and print buttons.
#include <string>

class TTelaGenerica;
class TClientDataSet;
class TValor;

namespace RegrasCadMDF {

// The texts of the boxes when the user entered them.
struct TEntradas {
  std::string UFCarregamento, UFDescarregamento, Placa, Funcionario;
};
// The manifest screen's (CadMDF.cpp).
TEntradas& Entradas(TTelaGenerica& Tela);

// The values of a new manifest; the company's municipality, when it has
// one, as its first loading municipality.
void NovoManifesto(TTelaGenerica& Tela);
void NovoDocumento(TTelaGenerica& Tela);

// "Não Transmitida", "Transmitida", "MDF Cancelado", "MDF Encerrado".
TValor StatusMDFe(const TClientDataSet& Linha);
// "Normal", "Contingência".
TValor FormaEmissaoMDFe(const TClientDataSet& Linha);
TValor TipoDocumento(const TClientDataSet& Linha);
TValor NumeroDocumento(const TClientDataSet& Linha);

// The series' number typed only for a series that is not sequential.
void HabilitaNumero(TTelaGenerica& Tela);

void ConfereChave(TTelaGenerica& Tela);
// The NF-e, CT-e and MDF-e keys of every unloading municipality counted.
void TotalizaDocumentos(TTelaGenerica& Tela);
void ConfereDocumentosDescarregamento(TTelaGenerica& Tela);
void ConfereInclusaoCarregamento(TTelaGenerica& Tela);
void ConfereInclusaoDescarregamento(TTelaGenerica& Tela);

// The state boxes' texts on entry; leaving with another one asks whether
// the municipalities go.
void EntraUFCarregamento(TTelaGenerica& Tela);
void SaiUFCarregamento(TTelaGenerica& Tela);
void EntraUFDescarregamento(TTelaGenerica& Tela);
void SaiUFDescarregamento(TTelaGenerica& Tela);

// The descriptions of the chosen lookups' rows copied to the detail rows.
void MunicipioCarregamentoEscolhido(TTelaGenerica& Tela);
void MunicipioDescarregamentoEscolhido(TTelaGenerica& Tela);
void EstadoPercursoEscolhido(TTelaGenerica& Tela);
void TipoUnidadeTransporteEscolhido(TTelaGenerica& Tela);
void TipoUnidadeCargaEscolhido(TTelaGenerica& Tela);

void EntraVeiculo(TTelaGenerica& Tela);
// The registered vehicle's values copied; a plate not of seven characters refused.
void SaiVeiculo(TTelaGenerica& Tela);
void EntraMotorista(TTelaGenerica& Tela);
void SaiMotorista(TTelaGenerica& Tela);

// Whether a route state is the state UF; the route list left on it.
bool UFConstaNoPercurso(TTelaGenerica& Tela, const std::string& UF);
// The manifest toolbar's save checks in order, the page of the first failure shown.
void ConfereGravacao(TTelaGenerica& Tela);

// True when the manifest may not change: transmitted, known to the
// authority, or still holding its key after the query.
bool VerificaMDFeTransmitido(TTelaGenerica& Tela);
void ConfereAlteracao(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);

// "Consulta / Transmissão MDF-e" and the DAMDFE.
void ConsultaTransmite(TTelaGenerica& Tela);
void ImprimeDamdfe(TTelaGenerica& Tela);

}  // namespace RegrasCadMDF
