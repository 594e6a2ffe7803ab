#pragma once
// The delivery schedule of one document item: its quantity split over
// lines of days, date, quantity and (for sales confirming their deliveries)
// the stock exit kind, read from and written back into the caller's
// schedule dataset by the field names the caller gives.
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "platform/base/DataHora.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScrollBox.h"

class TKvClientDataSet;

struct TArgumentosPrazosEntrega {
  std::string CampoNumero, CampoData, CampoQuantidade;
  long double Quantidade = 0;  // the item's, four decimals
  std::string Mascara;         // the caller's quantity picture
  TDateTime DataEmissao = 0;
  TDateTime DataEntrega = 0;  // the document's, or the empty date
  std::string Sabado, Domingo;  // "S": a working day for deliveries
  int Entidade = 0;
  bool SomenteLeitura = false;
  std::string Tipo;  // "S" sales, "E" purchases
  std::string CampoTipoSaida;  // or empty
};

class TManPrazosEntrega : public TForm {
  KV_CLASSE
public:
  TManPrazosEntrega(TComponent* AOwner, const TArgumentosPrazosEntrega& Argumentos);

  TScrollBox* SBLinhas;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  bool MostraTipoSaida() const { return FMostraTipoSaida; }
  size_t Linhas() const { return FENQuantidade.size(); }
  void CarregaLinhas(TKvClientDataSet& Prazos);
  void GravaLinhas(TKvClientDataSet& Prazos);

private:
  // Line i is the i-th control of every list.
  std::vector<TKvEditNum*> FENNumero, FENDias, FENQuantidade;
  std::vector<TKvEditDate*> FEDData;
  std::vector<TKvDbLookupComboBox*> FDBLCBTipoSaida;
  std::vector<TEdit*> FECTipoSaida;

  size_t AdicionaLinha();
  size_t NovaLinha();
  size_t IndiceLinha(const TControl* Controle) const;
  void PosicionaLinha(size_t Linha);
  void NomeiaLinha(size_t Linha);
  void RemoveLinha(size_t Linha);
  std::vector<long double> Quantidades() const;
  int DiasAte(TDateTime Data) const;
  TDateTime DataDosDias(int Dias) const;
  void SaiDias(size_t Linha);
  void SaiData(size_t Linha);
  void ValidaData(size_t Linha, bool& Valido);
  void ValidaQuantidade(size_t Linha, bool& Valido);
  void SaiQuantidade(size_t Linha);
  void Confirma();

  TArgumentosPrazosEntrega FArgumentos;
  bool FMostraTipoSaida;
  bool FDiasUteis;
  bool FConfirmando = false;
  TDateTime FDataReferencia;
};

// Opens the schedule of the item; confirmed and not read-only, the lines are
// written back into Prazos.
void AbreManPrazosEntrega(TComponent* Dono, TKvClientDataSet& Prazos, const std::string& CampoNumero,
                          const std::string& CampoData, const std::string& CampoQuantidade, long double Quantidade,
                          const std::string& Mascara, TDateTime DataEmissao, TDateTime DataEntrega,
                          const std::string& Sabado, const std::string& Domingo, int Entidade, bool SomenteLeitura,
                          const std::string& Tipo, const std::string& CampoTipoSaida);
