#include "forms/fiscal/RotinasOperacoesDFe.h"

#include <stdexcept>
#include <vector>

#include "Lib/core/LibFuncoes.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/fiscal/ChaveDFe.h"

namespace {

constexpr std::string_view CaptionOperacoesDFe = "Operações DF-e";

constexpr TRotinaDFe Rotinas[] = {
    {.Nome = "SelecionaCertificadoDigital", .Log = TLogRotinaDFe::Nao},
    {.Nome = "ConsultaStatusServicoNFe", .Sufixo = " - Status Serviço da NF-e.", .Log = TLogRotinaDFe::SoComIndicador},
};

}  // namespace

const TRotinaDFe& RotinaDFe(std::string_view Nome) {
  for (const TRotinaDFe& Rotina : Rotinas)
    if (Rotina.Nome == Nome) return Rotina;
  throw std::logic_error("Rotina de operações DF-e desconhecida: " + std::string(Nome));
}

std::string CaptionRotinaDFe(const TRotinaDFe& Rotina) {
  if (!Rotina.Caption.empty()) return std::string(Rotina.Caption);
  return std::string(CaptionOperacoesDFe) + std::string(Rotina.Sufixo);
}

bool MostraLogRotinaDFe(const TRotinaDFe& Rotina, const std::string& Log, bool Indicador) {
  switch (Rotina.Log) {
    case TLogRotinaDFe::Sempre: return true;
    case TLogRotinaDFe::Nao: return false;
    case TLogRotinaDFe::SoComIndicador: return Indicador && !Log.empty();
    case TLogRotinaDFe::SeHouver: break;
  }
  return !Log.empty();
}

void ExibeLogRotinaDFe(TOperacoesDFe& Form, const TRotinaDFe& Rotina, bool Indicador) {
  if (MostraLogRotinaDFe(Rotina, Form.mmDFe->Text(), Indicador)) ExibeModal(Form);
}

bool ValidaChaveNFe(std::string_view Chave, std::string_view SiglaUF, std::string_view Cnpj, TDateTime Emissao,
                    int Modelo, int Serie, int Numero) {
  const std::vector<std::string> Motivos = MotivosErroChaveNFe(Chave, SiglaUF, Cnpj, Emissao, Modelo, Serie, Numero);
  if (Motivos.empty()) return true;
  Mensagem(MensagemErroChaveNFe(Motivos), 1);
  return false;
}

void SelecionaCertificadoDigital(TComponent* Dono, std::string& NumeroSerie) {
  NumeroSerie = ExecutaRotinaDFe(Dono, RotinaDFe("SelecionaCertificadoDigital"), [](TOperacoesDFe& Form) {
    Form.cdsEmpresa.Reabre();
    return Form.SelecionaCertificado();
  });
}

bool ConsultaStatusServicoNFe(TComponent* Dono, TdfTipoEmissao FormaEmissao, bool MostraLog) {
  return ExecutaRotinaDFe(
      Dono, RotinaDFe("ConsultaStatusServicoNFe"),
      [FormaEmissao](TOperacoesDFe& Form) {
        Form.cdsEmpresa.Reabre();
        return Form.ConsultaStatusServico(FormaEmissao);
      },
      MostraLog);
}
