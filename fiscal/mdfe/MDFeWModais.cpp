// The modal groups of TMDFeW, inside infModal.
#include "fiscal/mdfe/MDFeW.h"

#include "fiscal/core/Auxiliar.h"
#include "fiscal/mdfe/InfPagMDFe.h"
#include "fiscal/mdfe/MDFe.h"

namespace MDFe {

namespace {

constexpr std::string_view DescricaoRntrc =
    "Registro Nacional de Transportadores Rodoviários de Carga";
constexpr std::string_view DescricaoCiot = "Código Identificador da Operação de Transporte";

std::string Id(int Numero) { return "#" + std::to_string(Numero); }

}  // namespace

void TMDFeW::GeraInfModal() {
  Gerador.GravaGrupo(
      "infModal versaoModal=\"" + ObtemVersaoModalMDFe(VersaoDF, MDFe.ide.modal) + "\"", "#041");
  switch (MDFe.ide.modal) {
    case mtRodoviario: GeraRodo(); break;
    case mtAereo: GeraAereo(); break;
    case mtAquaviario: GeraAquav(); break;
    case mtFerroviario: GeraFerrov(); break;
  }
  Gerador.GravaGrupo("/infModal");
}

void TMDFeW::GeraRodo() {
  const Trodo& Rodo = MDFe.rodo;
  const TinfANTT& ANTT = Rodo.infANTT;
  Gerador.GravaGrupo("rodo", "#01");
  if (Layout300()) {
    if (!ANTT.RNTRC.empty() || ANTT.infCIOT.Quantidade() > 0 ||
        ANTT.valePed.disp.Quantidade() > 0 || ANTT.infContratante.Quantidade() > 0 ||
        ANTT.infPag.Quantidade() > 0) {
      Gerador.GravaGrupo("infANTT", "#02");
      Gerador.GravaCampo(ctTexto, "#02", "RNTRC", 8, 8, 0, SomenteDigitos(ANTT.RNTRC),
                         DescricaoRntrc);
      GeraInfCIOT();
      GeraValePed();
      GeraInfContratante();
      GeraInfPag();
      Gerador.GravaGrupo("/infANTT");
    }
  } else {
    Gerador.GravaCampo(ctTexto, "#02", "RNTRC", 8, 8, 0, SomenteDigitos(Rodo.RNTRC),
                       DescricaoRntrc);
    Gerador.GravaCampo(ctTexto, "#03", "CIOT", 12, 12, 0, Rodo.CIOT, DescricaoCiot);
  }
  GeraVeicTracao();
  GeraVeicReboque();
  if (!Layout300()) GeraValePed();
  Gerador.GravaCampo(ctTexto, "#45", "codAgPorto", 1, 16, 0, Rodo.codAgPorto,
                     "Código de Agendamento no Porto");
  if (Layout300()) GeraLacRodo();
  Gerador.GravaGrupo("/rodo");
}

void TMDFeW::GeraInfCIOT() {
  const auto& Lista = MDFe.rodo.infANTT.infCIOT;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TinfCIOTCollectionItem& Item = Lista.PegaItem(I);
    Gerador.GravaGrupo("infCIOT", "#04");
    Gerador.GravaCampo(ctTexto, "#05", "CIOT", 12, 12, 0, Item.CIOT, DescricaoCiot);
    Gerador.GravaCnpjCpf("#06", "#07", Item.CNPJCPF, true, true);
    Gerador.GravaGrupo("/infCIOT");
  }
  AlertaOcorrencias(Lista.Quantidade(), 990, "#04", "infCIOT");
}

void TMDFeW::GeraInfContratante() {
  const auto& Lista = MDFe.rodo.infANTT.infContratante;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TinfContratanteCollectionItem& Item = Lista.PegaItem(I);
    Gerador.GravaGrupo("infContratante", "#15");
    Gerador.GravaCampo(ctTexto, "#", "xNome", 2, 60, 0, Item.xNome, "Razão Social ou Nome");
    if (!Item.idEstrangeiro.empty())
      Gerador.GravaCampo(ctTexto, "#", "idEstrangeiro", 2, 20, 0, Item.idEstrangeiro, "***");
    else
      Gerador.GravaCnpjCpf("#16", "#17", Item.CNPJCPF, true, true);
    const TinfContrato& Contrato = Item.infContrato;
    if (!Contrato.NroContrato.empty() && Contrato.vContratoGlobal != 0) {
      Gerador.GravaGrupo("infContrato", "#22");
      Gerador.GravaCampo(ctTexto, "#23", "NroContrato", 1, 20, 1, Contrato.NroContrato,
                         "Numero do Contrato do Transportador");
      Gerador.GravaCampo(ctDecimal2, "#24", "vContratoGlobal", 1, 15, 1, Contrato.vContratoGlobal,
                         "Valor Global do Contrato");
      Gerador.GravaGrupo("/infContrato");
    }
    Gerador.GravaGrupo("/infContratante");
  }
  AlertaOcorrencias(Lista.Quantidade(), 990, "#15", "infContratante");
}

void TMDFeW::GeraInfPag() {
  const auto& Lista = MDFe.rodo.infANTT.infPag;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) GravaInfPag(Gerador, Lista.PegaItem(I), true);
  AlertaOcorrencias(Lista.Quantidade(), 990, "#", "infPag");
}

// The 3.00 vouchers are those of infANTT, the 1.00 ones those of rodo.
void TMDFeW::GeraValePed() {
  const TvalePed& ValePed = Layout300() ? MDFe.rodo.infANTT.valePed : MDFe.rodo.valePed;
  if (ValePed.disp.Quantidade() == 0) return;
  Gerador.GravaGrupo("valePed", "#23");
  GeraDisp(ValePed);
  if (Layout300())
    Gerador.GravaCampo(ctTexto, "#", "categCombVeic", 1, 2, 0,
                       ConverteCategoriaCombinacaoMDFeEmTexto(ValePed.categCombVeic),
                       "Categoria de Combinação Veicular");
  Gerador.GravaGrupo("/valePed");
}

void TMDFeW::GeraDisp(const TvalePed& ValePed) {
  constexpr std::string_view Pagador = "CNPJ do responsável pelo pagamento do Vale-Pedágio";
  for (size_t I = 0; I < ValePed.disp.Quantidade(); ++I) {
    const TdispCollectionItem& Disp = ValePed.disp.PegaItem(I);
    Gerador.GravaGrupo("disp", "#24");
    Gerador.GravaCampo(ctTexto, "#25", "CNPJForn", 14, 14, 1, Disp.CNPJForn,
                       "CNPJ da empresa fornecedora do Vale-Pedágio");
    if (!Layout300() || Disp.CNPJPg.size() == 14)
      Gerador.GravaCampo(ctTexto, "#26", "CNPJPg", 14, 14, 0, Disp.CNPJPg, Pagador);
    else
      Gerador.GravaCampo(ctTexto, "#26", "CPFPg", 11, 11, 0, Disp.CNPJPg, Pagador);
    Gerador.GravaCampo(ctTexto, "#27", "nCompra", 1, 20, 0, Disp.nCompra,
                       "Número do comprovante de compra");
    if (Layout300()) {
      Gerador.GravaCampo(ctDecimal2, "#20", "vValePed", 1, 15, 1, Disp.vValePed,
                         "Valor do Vale-Pedagio");
      Gerador.GravaCampo(ctTexto, "#", "tpValePed", 1, 2, 0,
                         ConverteTipoValePedagioMDFeEmTexto(Disp.tpValePed),
                         "Tipo de Vale Pedágio");
    }
    Gerador.GravaGrupo("/disp");
  }
  AlertaOcorrencias(ValePed.disp.Quantidade(), 990, "#24", "disp");
}

// The owner group, only for a vehicle that is not the issuer's; its IDs run
// from PrimeiroId.
void TMDFeW::GeraProp(const Tprop& Prop, int PrimeiroId) {
  if (Prop.CNPJCPF.empty() && Prop.RNTRC.empty() && Prop.xNome.empty()) return;
  Gerador.GravaGrupo("prop", Id(PrimeiroId - 1));
  Gerador.GravaCnpjCpf(Id(PrimeiroId), Id(PrimeiroId + 1), Prop.CNPJCPF, true, true);
  Gerador.GravaCampo(ctTexto, Id(PrimeiroId + 2), "RNTRC", 8, 8, 1, SomenteDigitos(Prop.RNTRC),
                     DescricaoRntrc);
  Gerador.GravaCampo(ctTexto, Id(PrimeiroId + 3), "xNome", 2, 60, 1, Prop.xNome,
                     "Razão Social ou Nome");
  if (Prop.IE.empty())
    Gerador.GravaCampo(ctTexto, Id(PrimeiroId + 4), "IE", 0, 14, 1, "", "Inscrição Estadual");
  else if (Prop.IE == "ISENTO")
    Gerador.GravaCampo(ctTexto, Id(PrimeiroId + 4), "IE", 0, 14, 1, Prop.IE, "Inscrição Estadual");
  else
    Gerador.GravaCampo(ctTexto, Id(PrimeiroId + 4), "IE", 2, 14, 1, SomenteDigitos(Prop.IE),
                       "Inscrição Estadual");
  GeraUf(Id(PrimeiroId + 5), "UF", 1, Prop.UF, "Código do UF (Unidade da Federação)");
  Gerador.GravaCampo(ctTexto, Id(PrimeiroId + 6), "tpProp", 1, 1, 1,
                     ConverteTpPropEmTexto(Prop.tpProp), "Tipo de Proprietário");
  Gerador.GravaGrupo("/prop");
}

void TMDFeW::GeraVeicTracao() {
  const TveicTracao& Veiculo = MDFe.rodo.veicTracao;
  Gerador.GravaGrupo("veicTracao", "#04");
  Gerador.GravaCampo(ctTexto, "#05", "cInt", 1, 10, 0, Veiculo.cInt, "Código interno do veículo");
  Gerador.GravaCampo(ctTexto, "#06", "placa", 1, 7, 1, Veiculo.placa, "Placa do Veículo");
  Gerador.GravaCampo(ctTexto, "#06a", "RENAVAM", 9, 11, 0, Veiculo.RENAVAM, "RENAVAM");
  Gerador.GravaCampo(ctInteiro, "#07", "tara", 1, 6, 1, Veiculo.tara, "Tara em KG");
  Gerador.GravaCampo(ctInteiro, "#08", "capKG", 1, 6, 0, Veiculo.capKG, "Capacidade em KG");
  Gerador.GravaCampo(ctInteiro, "#09", "capM3", 1, 3, 0, Veiculo.capM3, "Capacidade em m3");
  GeraProp(Veiculo.prop, 11);
  for (size_t I = 0; I < Veiculo.condutor.Quantidade(); ++I) {
    const TcondutorCollectionItem& Condutor = Veiculo.condutor.PegaItem(I);
    Gerador.GravaGrupo("condutor", "#18");
    Gerador.GravaCampo(ctTexto, "#19", "xNome", 2, 60, 1, Condutor.xNome, "Razão Social ou Nome");
    Gerador.GravaCampo(ctTexto, "#20", "CPF", 11, 11, 1, Condutor.CPF, "CPF");
    Gerador.GravaGrupo("/condutor");
  }
  AlertaOcorrencias(Veiculo.condutor.Quantidade(), 10, "#18", "condutor");
  Gerador.GravaCampo(ctTexto, "#21", "tpRod", 2, 2, 1, ConverteTpRodEmTexto(Veiculo.tpRod),
                     "Tipo de Rodado");
  Gerador.GravaCampo(ctTexto, "#22", "tpCar", 2, 2, 1, ConverteTpCarEmTexto(Veiculo.tpCar),
                     "Tipo de Carroceria");
  GeraUf("#23", "UF", 0, Veiculo.UF, "Código do UF (Unidade da Federação)");
  Gerador.GravaGrupo("/veicTracao");
}

void TMDFeW::GeraVeicReboque() {
  const auto& Lista = MDFe.rodo.veicReboque;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    const TveicReboqueCollectionItem& Reboque = Lista.PegaItem(I);
    Gerador.GravaGrupo("veicReboque", "#24");
    Gerador.GravaCampo(ctTexto, "#25", "cInt", 1, 10, 0, Reboque.cInt, "Código interno do veículo");
    Gerador.GravaCampo(ctTexto, "#26", "placa", 1, 7, 1, Reboque.placa, "Placa do Veículo");
    Gerador.GravaCampo(ctTexto, "#26a", "RENAVAM", 9, 11, 0, Reboque.RENAVAM, "RENAVAM");
    Gerador.GravaCampo(ctInteiro, "#27", "tara", 1, 6, 1, Reboque.tara, "Tara em KG");
    Gerador.GravaCampo(ctInteiro, "#28", "capKG", 1, 6, 1, Reboque.capKG, "Capacidade em KG");
    Gerador.GravaCampo(ctInteiro, "#29", "capM3", 1, 3, 0, Reboque.capM3, "Capacidade em m3");
    GeraProp(Reboque.prop, 31);
    Gerador.GravaCampo(ctTexto, "#38", "tpCar", 2, 2, 1, ConverteTpCarEmTexto(Reboque.tpCar),
                       "Tipo de Carroceria");
    GeraUf("#39", "UF", 0, Reboque.UF, "Código do UF (Unidade da Federação)");
    Gerador.GravaGrupo("/veicReboque");
  }
  AlertaOcorrencias(Lista.Quantidade(), 3, "#15", "veicReboque");
}

void TMDFeW::GeraLacRodo() {
  const auto& Lista = MDFe.rodo.lacRodo;
  for (size_t I = 0; I < Lista.Quantidade(); ++I) {
    Gerador.GravaGrupo("lacRodo", "#57");
    Gerador.GravaCampo(ctTexto, "#58", "nLacre", 1, 20, 1, Lista.PegaItem(I).nLacre,
                       "Número dos Lacres");
    Gerador.GravaGrupo("/lacRodo");
  }
  AlertaOcorrencias(Lista.Quantidade(), 990, "#57", "lacRodo");
}

void TMDFeW::GeraAereo() {
  const Taereo& Aereo = MDFe.aereo;
  Gerador.GravaGrupo("aereo", "#01");
  Gerador.GravaCampo(ctTexto, "#02", "nac", 1, 4, 1, Aereo.nac,
                     "Marca da Nacionalidade da Aeronave");
  Gerador.GravaCampo(ctTexto, "#03", "matr", 1, 6, 1, Aereo.matr, "Marca da Matricula da Aeronave");
  Gerador.GravaCampo(ctTexto, "#04", "nVoo", 5, 9, 1, Aereo.nVoo, "Número do Vôo");
  Gerador.GravaCampo(ctTexto, "#05", "cAerEmb", 3, 4, 1, Aereo.cAerEmb, "Aeródromo de Embarque");
  Gerador.GravaCampo(ctTexto, "#06", "cAerDes", 3, 4, 1, Aereo.cAerDes, "Aeródromo de Destino");
  Gerador.GravaCampo(ctData, "#07", "dVoo", 10, 10, 0, Aereo.dVoo, "Data do Vôo");
  Gerador.GravaGrupo("/aereo");
}

void TMDFeW::GeraAquav() {
  const Taquav& Aquav = MDFe.aquav;
  Gerador.GravaGrupo("aquav", "#01");
  if (Layout300())
    Gerador.GravaCampo(ctTexto, "#03", "irin", 1, 10, 1, Aquav.irin,
                       "Irin do navio sempre deverá ser informado");
  else
    Gerador.GravaCampo(ctTexto, "#02", "CNPJAgeNav", 14, 14, 1, Aquav.CNPJAgeNav,
                       "CNPJ da Agência de Navegação");
  Gerador.GravaCampo(ctTexto, "#04", "tpEmb", 2, 2, 1, Aquav.tpEmb, "Tipo de Embarcação");
  Gerador.GravaCampo(ctTexto, "#05", "cEmbar", 1, 10, 1, Aquav.cEmbar, "Código da Embarcação");
  Gerador.GravaCampo(ctTexto, "#06", "xEmbar", 1, 60, 1, Aquav.xEmbar, "Nome da Embarcação");
  Gerador.GravaCampo(ctTexto, "#07", "nViag", 1, 10, 1, Aquav.nViag, "Número da Viagem");
  Gerador.GravaCampo(ctTexto, "#08", "cPrtEmb", 1, 5, 1, Aquav.cPrtEmb,
                     "Código do Porto de Embarque");
  Gerador.GravaCampo(ctTexto, "#09", "cPrtDest", 1, 5, 1, Aquav.cPrtDest,
                     "Código do Porto de Destino");
  if (Layout300()) {
    Gerador.GravaCampo(ctTexto, "#10", "prtTrans", 1, 60, 0, Aquav.prtTrans, "Porto de Transbordo");
    Gerador.GravaCampo(ctTexto, "#11", "tpNav", 1, 1, 0, ConverteTpNavEmTexto(Aquav.tpNav),
                       "Tipo de Navegação");
  }
  for (size_t I = 0; I < Aquav.infTermCarreg.Quantidade(); ++I) {
    const auto& Terminal = Aquav.infTermCarreg.PegaItem(I);
    Gerador.GravaGrupo("infTermCarreg", "#12");
    Gerador.GravaCampo(ctTexto, "#13", "cTermCarreg", 1, 8, 1, Terminal.cTermCarreg,
                       "Código do Terminal de Carregamento");
    Gerador.GravaCampo(ctTexto, "#13", "xTermCarreg", 1, 60, 1, Terminal.xTermCarreg,
                       "Nome do Terminal de Carregamento");
    Gerador.GravaGrupo("/infTermCarreg");
  }
  AlertaOcorrencias(Aquav.infTermCarreg.Quantidade(), 5, "#12", "infTermCarreg");
  for (size_t I = 0; I < Aquav.infTermDescarreg.Quantidade(); ++I) {
    const auto& Terminal = Aquav.infTermDescarreg.PegaItem(I);
    Gerador.GravaGrupo("infTermDescarreg", "#14");
    Gerador.GravaCampo(ctTexto, "#15", "cTermDescarreg", 1, 8, 1, Terminal.cTermDescarreg,
                       "Código do Terminal de Descarregamento");
    Gerador.GravaCampo(ctTexto, "#15", "xTermDescarreg", 1, 60, 1, Terminal.xTermDescarreg,
                       "Nome do Terminal de Descarregamento");
    Gerador.GravaGrupo("/infTermDescarreg");
  }
  AlertaOcorrencias(Aquav.infTermDescarreg.Quantidade(), 5, "#14", "infTermDescarreg");
  for (size_t I = 0; I < Aquav.infEmbComb.Quantidade(); ++I) {
    const auto& Embarcacao = Aquav.infEmbComb.PegaItem(I);
    Gerador.GravaGrupo("infEmbComb", "#16");
    Gerador.GravaCampo(ctTexto, "#17", "cEmbComb", 1, 10, 1, Embarcacao.cEmbComb,
                       "Código da Embarcação do comboio");
    if (Layout300())
      Gerador.GravaCampo(ctTexto, "#18", "xBalsa", 1, 60, 1, Embarcacao.xBalsa,
                         "Identificador da Balsa");
    Gerador.GravaGrupo("/infEmbComb");
  }
  AlertaOcorrencias(Aquav.infEmbComb.Quantidade(), 30, "#16", "infEmbComb");
  for (size_t I = 0; I < Aquav.infUnidCargaVazia.Quantidade(); ++I) {
    const auto& Unidade = Aquav.infUnidCargaVazia.PegaItem(I);
    Gerador.GravaGrupo("infUnidCargaVazia", "#019");
    Gerador.GravaCampo(ctTexto, "#020", "idUnidCargaVazia", 1, 20, 1, Unidade.idUnidCargaVazia,
                       "Identificação da Unidade de Carga");
    Gerador.GravaCampo(ctTexto, "#021", "tpUnidCargaVazia", 1, 1, 1,
                       ConverteTpUnidCargaEmTexto(Unidade.tpUnidCargaVazia),
                       "Tipo de Unidade de Carga");
    Gerador.GravaGrupo("/infUnidCargaVazia");
  }
  AlertaOcorrencias(Aquav.infUnidCargaVazia.Quantidade(), 999, "#19", "infUnidCargaVazia");
  if (Layout300()) {
    for (size_t I = 0; I < Aquav.infUnidTranspVazia.Quantidade(); ++I) {
      const auto& Unidade = Aquav.infUnidTranspVazia.PegaItem(I);
      Gerador.GravaGrupo("infUnidTranspVazia", "#022");
      Gerador.GravaCampo(ctTexto, "#023", "idUnidTranspVazia", 1, 20, 1, Unidade.idUnidTranspVazia,
                         "Identificação da Unidade de Transporte");
      Gerador.GravaCampo(ctTexto, "#024", "tpUnidTranspVazia", 1, 1, 1,
                         ConverteTpUnidTranspEmTexto(Unidade.tpUnidTranspVazia),
                         "Tipo de Unidade de Transporte");
      Gerador.GravaGrupo("/infUnidTranspVazia");
    }
    AlertaOcorrencias(Aquav.infUnidTranspVazia.Quantidade(), 999, "#22", "infUnidTranspVazia");
  }
  Gerador.GravaGrupo("/aquav");
}

void TMDFeW::GeraFerrov() {
  const Tferrov& Ferrov = MDFe.ferrov;
  Gerador.GravaGrupo("ferrov", "#01");
  Gerador.GravaGrupo("trem", "#02");
  Gerador.GravaCampo(ctTexto, "#03", "xPref", 1, 10, 1, Ferrov.xPref, "Prefixo do Trem");
  GeraDataHora("#04", "dhTrem", 0, Ferrov.dhTrem, "Data e Hora de liberação do Trem na origem");
  Gerador.GravaCampo(ctTexto, "#05", "xOri", 1, 3, 1, Ferrov.xOri, "Origem do Trem");
  Gerador.GravaCampo(ctTexto, "#06", "xDest", 1, 3, 1, Ferrov.xDest, "Destino do Trem");
  Gerador.GravaCampo(ctInteiro, "#07", "qVag", 1, 3, 1, Ferrov.qVag,
                     "Quantidade de vagões carregados");
  Gerador.GravaGrupo("/trem");
  for (size_t I = 0; I < Ferrov.vag.Quantidade(); ++I) {
    const TvagCollectionItem& Vagao = Ferrov.vag.PegaItem(I);
    Gerador.GravaGrupo("vag", "#08");
    if (MDFe.infMDFe.Versao >= 3) {
      Gerador.GravaCampo(ctDecimal3, "#09", "pesoBC", 1, 7, 1, Vagao.pesoBC, "****");
      Gerador.GravaCampo(ctDecimal3, "#10", "pesoR", 1, 7, 1, Vagao.pesoR, "****");
      Gerador.GravaCampo(ctTexto, "#11", "tpVag", 1, 3, 0, Vagao.tpVag, "****");
    }
    Gerador.GravaCampo(ctTexto, "#12", "serie", 3, 3, 1, Vagao.serie, "Número de série");
    Gerador.GravaCampo(ctInteiro, "#13", "nVag", 1, 8, 1, Vagao.nVag,
                       "Número de Identificação do vagão");
    Gerador.GravaCampo(ctInteiro, "#14", "nSeq", 1, 3, 0, Vagao.nSeq,
                       "Sequência do vagão na composição");
    Gerador.GravaCampo(ctDecimal3, "#15", "TU", 1, 7, 1, Vagao.TU, "Tonelada Útil");
    Gerador.GravaGrupo("/vag");
  }
  AlertaOcorrencias(Ferrov.vag.Quantidade(), 990, "#08", "vag");
  Gerador.GravaGrupo("/ferrov");
}

}  // namespace MDFe
