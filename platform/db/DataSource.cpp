/*
 * Keeps both ends of a master-detail link in step: a source enters itself with its dataset and
 * passes the master's moves on to the linked queries.
 */
#include "platform/db/DataSource.h"

#include <algorithm>

#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

TKvDataSource::~TKvDataSource() {
  SetDataSet(nullptr);
  // Walks a copy, so that a RetiraDetalhe during the loop can't invalidate its iterator.
  for (TKvCustomQuery* D : std::vector<TKvCustomQuery*>(FDetalhes)) D->SetDataSource(nullptr);
}

void TKvDataSource::SetDataSet(TKvDataSet* DataSet) {
  if (DataSet == FDataSet) return;
  if (FDataSet) FDataSet->RetiraFonte(this);
  FDataSet = DataSet;
  if (FDataSet) FDataSet->RegistraFonte(this);
}

void TKvDataSource::RegistraDetalhe(TKvCustomQuery* Detalhe) { FDetalhes.push_back(Detalhe); }
void TKvDataSource::RetiraDetalhe(TKvCustomQuery* Detalhe) { std::erase(FDetalhes, Detalhe); }

void TKvDataSource::MestreMudou() {
  for (TKvCustomQuery* D : std::vector<TKvCustomQuery*>(FDetalhes)) D->AtualizaPeloMestre();
}
