/*
 * Turns one payment record into XML text and back. GravaInfPag sends the tags to a TGerador in the
 * order they must appear, and LeInfPag fills a record from the group a TLeitor extracted last.
 * Both sides make the same choices: a foreign id or a CNPJ/CPF, instalments for payment by term,
 * and one of three bank destinations. A change to one of these choices has to be made on both
 * sides. The position in the document lives in the Gerador or Leitor passed in, so the order of
 * calls matters.
 */
#include "fiscal/mdfe/InfPagMDFe.h"

#include <string>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Enumerados.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/core/Leitor.h"
#include "fiscal/mdfe/MDFe.h"

namespace MDFe {

void AlertaOcorrencias(TGerador& Gerador, size_t Quantidade, size_t Maximo, std::string_view Id,
                       std::string_view Tag, std::string_view Descricao) {
  // The limit itself is accepted: with Maximo 990, a list of 990 items passes silently and one of
  // 991 raises a single alert.
  if (Quantidade <= Maximo) return;
  Gerador.RegistraAlerta(
      Id, Tag, Descricao,
      "Número de ocorrências maior que o máximo permitido - Máximo " + std::to_string(Maximo));
}

// Fields land in the text in the order of the calls, and each group opened here is closed by its
// "/" call before the next sibling starts.
void GravaInfPag(TGerador& Gerador, const TinfPagCollectionItem& Pag, bool Manifesto) {
  Gerador.GravaGrupo("infPag", "#");
  Gerador.GravaCampo(ctTexto, "#", "xNome", 2, 60, 0, Pag.xNome, "Razão Social ou Nome");
  // The foreign id wins: when both are filled, CNPJCPF is left out of the text.
  if (!Pag.idEstrangeiro.empty())
    Gerador.GravaCampo(ctTexto, "#", "idEstrangeiro", 2, 20, 0, Pag.idEstrangeiro,
                       "Identificação do Estrangeiro");
  else
    Gerador.GravaCnpjCpf("#", "#", Pag.CNPJCPF, true, true);
  for (size_t C = 0; C < Pag.Comp.Quantidade(); ++C) {
    const TCompCollectionItem& Comp = Pag.Comp.PegaItem(C);
    Gerador.GravaGrupo("Comp", "#");
    Gerador.GravaCampo(ctTexto, "#", "tpComp", 2, 2, 1,
                       ConverteTipoComponenteMDFeEmTexto(Comp.tpComp),
                       "Tipo de Componente de Pagamento do Frete");
    Gerador.GravaCampo(ctDecimal2, "#", "vComp", 1, 15, 1, Comp.vComp,
                       "Valor do Componente de Pagamento do Frete");
    Gerador.GravaCampo(ctTexto, "#", "xComp", 2, 60, 0, Comp.xComp,
                       "Descrição do Componente de Pagamento do Frete (Outros)");
    Gerador.GravaGrupo("/Comp");
  }
  if (Manifesto) AlertaOcorrencias(Gerador, Pag.Comp.Quantidade(), 990, "#", "Comp");
  Gerador.GravaCampo(ctDecimal2, "#", "vContrato", 1, 15, 1, Pag.vContrato, "Valor do Contrato");
  if (Manifesto)
    Gerador.GravaCampo(ctTexto, "#", "indAltoDesemp", 1, 1, 0,
                       ConverteAltoDesempenhoMDFeEmTexto(Pag.indAltoDesemp), "");
  Gerador.GravaCampo(ctTexto, "#", "indPag", 1, 1, 1,
                     ConverteIndicadorPagamentoMDFeEmTexto(Pag.indPag),
                     "Indicador da forma de pagamento");
  Gerador.GravaCampo(ctDecimal2, "#", "vAdiant", 1, 15, 0, Pag.vAdiant, "Valor do Adiantamento");
  // The tag appears for inSim alone, so its absence stands for no; LeInfPag relies on this and
  // keeps the default inNao.
  if (Pag.indAntecipaAdiant == inSim)
    Gerador.GravaCampo(ctTexto, "#", "indAntecipaAdiant", 1, 1, 1, "1", "");
  // Instalments held by a record with another indPag are not written, and their number is not
  // checked.
  if (Pag.indPag == ipgPrazo) {
    for (size_t P = 0; P < Pag.infPrazo.Quantidade(); ++P) {
      const TInfPrazoCollectionItem& Prazo = Pag.infPrazo.PegaItem(P);
      Gerador.GravaGrupo("infPrazo", "#");
      // Padded to the fixed width of three: instalment 1 goes out as "001".
      Gerador.GravaCampo(ctTexto, "#", "nParcela", 3, 3, 1,
                         PreencheComZerosAEsquerda(Prazo.nParcela, 3), "Numero da Parcela");
      Gerador.GravaCampo(ctData, "#", "dVenc", 10, 10, 1, Prazo.dVenc, "Data de vencimento");
      Gerador.GravaCampo(ctDecimal2, "#", "vParcela", 1, 15, 1, Prazo.vParcela, "Valor da Parcela");
      Gerador.GravaGrupo("/infPrazo");
    }
    if (Manifesto) AlertaOcorrencias(Gerador, Pag.infPrazo.Quantidade(), 990, "#", "infPrazo");
  }
  Gerador.GravaCampo(ctTexto, "#", "tpAntecip", 1, 1, 0,
                     ConverteTipoAntecipacaoMDFeEmTexto(Pag.tpAntecip),
                     "Tipo de Permissão de Antecipação das parcelas");
  const TinfBanc& Banco = Pag.infBanc;
  Gerador.GravaGrupo("infBanc", "#");
  // One destination is written, tried in this order: PIX, then CNPJIPEF, then bank and branch. A
  // record with both a PIX and a codBanco yields just the PIX; with all of them empty the last
  // branch runs.
  if (!Banco.PIX.empty()) {
    Gerador.GravaCampo(ctTexto, "#", "PIX", 2, 60, 1, Banco.PIX, "Chave PIX");
  } else if (!Banco.CNPJIPEF.empty()) {
    Gerador.GravaCampo(ctTexto, "#", "CNPJIPEF", 14, 14, 1, Banco.CNPJIPEF,
                       "CNPJ da Instituição de pagamento Eletrônico do Frete");
  } else {
    Gerador.GravaCampo(ctTexto, "#", "codBanco", 3, 5, 1, Banco.codBanco, "Código do Banco");
    Gerador.GravaCampo(ctTexto, "#", "codAgencia", 1, 10, 1, Banco.codAgencia, "Código da Agência");
  }
  Gerador.GravaGrupo("/infBanc");
  Gerador.GravaGrupo("/infPag");
}

// Adds to the lists of Pag without clearing them, so it expects a newly created record.
void LeInfPag(TLeitor& Leitor, TinfPagCollectionItem& Pag, int Nivel, bool Manifesto) {
  const auto Texto = [&](std::string_view Tag) { return Leitor.LeCampo(ctTexto, Tag).Texto(); };
  const auto Valor = [&](std::string_view Tag) { return Leitor.LeCampo(ctDecimal2, Tag).Real(); };
  Pag.xNome = Texto("xNome");
  Pag.idEstrangeiro = Texto("idEstrangeiro");
  // For a manifest with an idEstrangeiro, Pag.CNPJCPF keeps the value it had before the call.
  if (!Manifesto || Pag.idEstrangeiro.empty()) Pag.CNPJCPF = Leitor.LeCnpjCpf();
  Pag.vContrato = Valor("vContrato");
  if (Manifesto)
    Pag.indAltoDesemp =
        ConverteCodigoLido(ConverteTextoEmAltoDesempenhoMDFe, Texto("indAltoDesemp"));
  Pag.indPag = ConverteCodigoLido(ConverteTextoEmIndicadorPagamentoMDFe, Texto("indPag"));
  Pag.vAdiant = Valor("vAdiant");
  // An absent tag must not reach the conversion; the field then stays at its default.
  const std::string Antecipa = Texto("indAntecipaAdiant");
  if (!Antecipa.empty())
    Pag.indAntecipaAdiant = ConverteCodigoLido(ConverteTextoEmIndicador, Antecipa);
  Pag.tpAntecip = ConverteCodigoLido(ConverteTextoEmTipoAntecipacaoMDFe, Texto("tpAntecip"));
  // Extracting a child group changes what Texto and Valor read from, so the group's own fields are
  // all read above this point.
  const int Abaixo = Nivel + 1;
  // Occurrences count from 1, and the first empty extraction ends the list: with two Comp groups,
  // N = 3 stops the loop.
  for (int N = 1; !Leitor.ExtraiGrupo(Abaixo, "Comp", "", N).empty(); ++N) {
    TCompCollectionItem& Comp = Pag.Comp.CriaItem();
    Comp.tpComp = ConverteCodigoLido(ConverteTextoEmTipoComponenteMDFe, Texto("tpComp"));
    Comp.vComp = Valor("vComp");
    Comp.xComp = Texto("xComp");
  }
  // Depends on indPag having been read above; infPrazo groups beside another indPag are ignored.
  if (Pag.indPag == ipgPrazo) {
    for (int N = 1; !Leitor.ExtraiGrupo(Abaixo, "infPrazo", "", N).empty(); ++N) {
      TInfPrazoCollectionItem& Prazo = Pag.infPrazo.CriaItem();
      Prazo.nParcela = static_cast<int32_t>(Leitor.LeCampo(ctInteiro, "nParcela").Inteiro());
      Prazo.dVenc = Leitor.LeCampo(ctData, "dVenc").DataHora();
      Prazo.vParcela = Valor("vParcela");
    }
  }
  if (Leitor.ExtraiGrupo(Abaixo, "infBanc").empty()) return;
  TinfBanc& Banco = Pag.infBanc;
  Banco.PIX = Texto("PIX");
  // Follows the writer's order of choice: once one destination is found, the remaining fields are
  // left untouched.
  if (!Banco.PIX.empty()) return;
  Banco.CNPJIPEF = Texto("CNPJIPEF");
  if (!Banco.CNPJIPEF.empty()) return;
  Banco.codBanco = Texto("codBanco");
  Banco.codAgencia = Texto("codAgencia");
}

}  // namespace MDFe
